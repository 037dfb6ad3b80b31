// The main program's call-back object as the anchor component sees it. The
// main program implements it (DataAccessorForDLL) and hands it over before
// each anchor calculation; the result dialog calls it when it is closed with
// its initial close code.
#pragma once

class IMainDataAccessor {
 public:
  virtual ~IMainDataAccessor() = default;
  // Clears the drilling lengths of the cost estimate's anchor-condition list.
  virtual void ClearSakkouTyo() = 0;
  // Empties the free lengths that the anchor component keeps.
  virtual void ClearFreeLength() = 0;
};
