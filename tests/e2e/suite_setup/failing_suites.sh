#!/bin/bash
# Each test of a suite whose set-up failed, run alone as CTest runs it: it must end with a
# status other than 0, be reported as failed with the reason of its suite, not be marked as
# skipped (CTest would count it as skipped and the run would pass), and its body must not run.
prog=${1:?usage: failing_suites.sh FAILING_SUITES_PROGRAM}
status_all=0
while IFS='|' read -r test reason; do
  out=$("$prog" --gtest_filter="$test" 2>&1)
  status=$?
  fail() { echo "$test: $1"; echo "$out"; status_all=1; }
  [ $status -ne 0 ] || { fail "status 0"; continue; }
  grep -qF "[  SKIPPED ]" <<<"$out" && { fail "marked as skipped"; continue; }
  grep -qF "[  FAILED  ] $test" <<<"$out" || { fail "not reported as failed"; continue; }
  grep -qF "the suite's set-up failed: " <<<"$out" || { fail "no set-up failure"; continue; }
  grep -qF -- "$reason" <<<"$out" || { fail "reason '$reason' not given"; continue; }
  grep -qF "body of $test ran" <<<"$out" && { fail "its body ran"; continue; }
  echo "$test failed as it must"
done <<'TABLE'
NoTemplateFolder.First|mkdtemp /tmp/../dev/null/PROG_tmpl.XXXXXX: Not a directory
NoTemplateFolder.Second|mkdtemp /tmp/../dev/null/PROG_tmpl.XXXXXX: Not a directory
InstallerFails.Runs|ended with status 1
CopyThrows.Runs|/nonexistent/e2e_suite_setup_source
AssertionInSetUp.Runs|no installation on purpose
TABLE
exit $status_all
