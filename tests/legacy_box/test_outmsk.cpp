// Pages written into the listing.
