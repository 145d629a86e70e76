/*
 * Prepares each chapter test: builds the catalogue from its source text, has Intxtn run after it,
 * then sets the new-input state.
 */
#include "chapter_fixture.h"

#include "catalogue_source.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/catalogue.h"

namespace chapters_test {

void ChapterTest::SetUp() {
  MeshTest::SetUp();
  std::string error;
  ASSERT_TRUE(mkcat::build_catalogue(TES_SOURCE_DIR "/data/catalogue/aqvo.txt", program_.string(), error)) << error;
  tes::Intxtn();
  tes::paracm.LSTDONE = 0;
  tes::paracm.LSTCUR = 1;
  tes::aqvocm.VISIT.fill(1);
}

}  // namespace chapters_test
