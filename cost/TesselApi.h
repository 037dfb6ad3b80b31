// Marks what Tessel18 exports: its facade classes, records and data classes.
// The library is built with hidden visibility, so anything not marked stays
// inside it.
#pragma once

#define TESSEL_API __attribute__((visibility("default")))
