#include "anchor/input/MethodSearchPrep.h"

#include <cstdint>
#include <exception>

#include "anchor/selection/SelectionRS.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

namespace ancin {

RegisterResult RegisterUserMethods(db::Connection& kensaku, const std::string& tmstPath, int16_t userIdOffset) {
  RegisterResult res;
  try {
    db::Connection tmst;
    db::OpenOptions ro;
    ro.readOnly = true;
    tmst.Open(tmstPath, ro);
    db::Recordset rs;
    rs.Open(tmst,
            "SELECT MT_CODE , MT_MECODE , MT_DLTFLG , MT_MENAME ,MT_STANUM , MT_STANAME1 , MT_STANAME2 , "
            "MT_STANAME3 , MT_STANAME4 , MT_STANAME5 , MT_STANAME6 , MT_STANAME7 FROM TMST");
    db::Transaction tr(kensaku);
    KouhouListRS methods;
    KikakuTypeRS standards;
    methods.ExecuteSQL_DefaultKouhouList(kensaku);
    standards.ExecuteSQL_DefaultKikakuType(kensaku);
    for (; !rs.Eof(); rs.MoveNext()) {
      const db::Value& dlt = rs.Fields("MT_DLTFLG");
      const bool live = !dlt.IsNull() && vb::IsNumeric(dlt.AsString()) && vb::Val(dlt.AsString()) == 0;
      if (rs.Fields("MT_CODE").IsNull() || rs.Fields("MT_MECODE").IsNull()) continue;
      const int16_t code = rs.Fields("MT_CODE").AsInt16();
      const int16_t me = rs.Fields("MT_MECODE").AsInt16();
      if (code != 9 || me <= 0 || !live) continue;
      const db::Value& name = rs.Fields("MT_MENAME");
      // The id is a 16-bit number: a maker code too large for it is the
      // overflow of a damaged master, not an id wrapped round below the
      // delivered ones.
      const int32_t id = static_cast<int32_t>(me) + userIdOffset;
      if (id > INT16_MAX) throw vb::VbError(vb::errOverflow, "RegisterUserMethods", "オーバーフローしました。");
      KouhouListItem m;
      m.KouhouID = static_cast<int16_t>(id);
      m.KouhouName = name.IsNull() ? std::string() : name.AsString();
      m.JyoukenID = 0;  // user-registered: not a class of the condition table
      methods.ExecuteSQL_INSERTKouhouListUserEdit(kensaku, m);
      for (int k = 1; k <= 7; ++k) {
        const db::Value& sta = rs.Fields("MT_STANAME" + std::to_string(k));
        if (sta.IsNull() || sta.AsString().empty()) continue;
        KikakuTypeItem t;
        t.KouhouID = m.KouhouID;
        t.KikakuID = static_cast<int16_t>(k - 1);
        t.KikakuName = sta.AsString();
        standards.ExecuteSQL_INSERTKikakuTypeUserEdit(kensaku, t);
      }
      ++res.count;
    }
    tr.Commit();
  } catch (const std::exception& e) {  // vb::VbError from the database layer included
    res.ok = false;
    res.count = 0;
    res.error = e.what();
  }
  return res;
}

}  // namespace ancin
