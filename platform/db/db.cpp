// Implementation in progress: every entry point raises until it lands.
#include "platform/db/db.h"

namespace db {
namespace detail {
struct ConnState {};
}  // namespace detail
namespace {
[[noreturn]] void NotYet() { throw vb::VbError(errNotSupported, "db", "未実装です。"); }
}  // namespace
Value Value::FromBlob(std::vector<uint8_t> b) { Value v; v.v_ = std::move(b); return v; }
int64_t Value::AsLong() const { NotYet(); }
int32_t Value::AsInt32() const { NotYet(); }
int16_t Value::AsInt16() const { NotYet(); }
double Value::AsDouble() const { NotYet(); }
float Value::AsFloat() const { NotYet(); }
bool Value::AsBool() const { NotYet(); }
std::string Value::AsString() const { NotYet(); }
const std::vector<uint8_t>& Value::AsBlob() const { NotYet(); }
std::string QuoteIdentifier(std::string_view) { NotYet(); }
Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
void Connection::Open(const std::string&, const OpenOptions&) { NotYet(); }
void Connection::Close() {}
bool Connection::IsOpen() const { return false; }
const std::string& Connection::Path() const { NotYet(); }
bool Connection::IsReadOnly() const { return false; }
int64_t Connection::Execute(std::string_view, const Params&) { NotYet(); }
int64_t Connection::LastInsertRowId() const { NotYet(); }
int Connection::BeginTrans() { NotYet(); }
void Connection::CommitTrans() { NotYet(); }
void Connection::Rollback() { NotYet(); }
int Connection::TransactionLevel() const { return 0; }
std::vector<std::string> Connection::TableNames() const { NotYet(); }
std::string Connection::FindTable(std::string_view) const { NotYet(); }
int32_t Connection::LastErrorNumber() const { return 0; }
const std::string& Connection::LastErrorText() const { NotYet(); }
void Connection::ClearError() {}
Transaction::Transaction(Connection& c) : conn_(c) { conn_.BeginTrans(); }
Transaction::~Transaction() {}
void Transaction::Commit() { NotYet(); }
struct Recordset::Impl {};
Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
void Recordset::Open(Connection&, std::string_view, const Params&) { NotYet(); }
void Recordset::Close() {}
bool Recordset::IsOpen() const { return false; }
bool Recordset::Eof() const { return true; }
bool Recordset::Bof() const { return true; }
void Recordset::MoveNext() { NotYet(); }
const Value& Recordset::Fields(std::string_view) const { NotYet(); }
const Value& Recordset::Fields(int) const { NotYet(); }
bool Recordset::HasField(std::string_view) const { return false; }
int Recordset::FieldCount() const { return 0; }
const std::string& Recordset::FieldName(int) const { NotYet(); }
const std::vector<std::string>& Recordset::FieldNames() const { NotYet(); }
struct DaoRecordset::Impl {};
DaoRecordset::DaoRecordset() = default;
DaoRecordset::~DaoRecordset() = default;
DaoRecordset::DaoRecordset(DaoRecordset&&) noexcept = default;
DaoRecordset& DaoRecordset::operator=(DaoRecordset&&) noexcept = default;
DaoRecordset DaoRecordset::OpenTable(Connection&, std::string_view) { NotYet(); }
DaoRecordset DaoRecordset::OpenDynaset(Connection&, std::string_view, const Params&) { NotYet(); }
void DaoRecordset::Close() {}
bool DaoRecordset::IsOpen() const { return false; }
bool DaoRecordset::IsTableType() const { return false; }
bool DaoRecordset::IsUpdatable() const { return false; }
void DaoRecordset::Index(std::string_view) { NotYet(); }
const std::string& DaoRecordset::Index() const { NotYet(); }
void DaoRecordset::Seek(std::string_view, const Params&) { NotYet(); }
bool DaoRecordset::NoMatch() const { return true; }
void DaoRecordset::MoveFirst() { NotYet(); }
void DaoRecordset::MoveLast() { NotYet(); }
void DaoRecordset::MoveNext() { NotYet(); }
void DaoRecordset::MovePrevious() { NotYet(); }
bool DaoRecordset::Eof() const { return true; }
bool DaoRecordset::Bof() const { return true; }
int64_t DaoRecordset::RecordCount() const { return 0; }
int64_t DaoRecordset::AbsolutePosition() const { return -1; }
Bookmark DaoRecordset::GetBookmark() const { NotYet(); }
void DaoRecordset::SetBookmark(const Bookmark&) { NotYet(); }
Bookmark DaoRecordset::LastModified() const { NotYet(); }
Value DaoRecordset::Fields(std::string_view) const { NotYet(); }
Value DaoRecordset::Fields(int) const { NotYet(); }
bool DaoRecordset::HasField(std::string_view) const { return false; }
int DaoRecordset::FieldCount() const { return 0; }
const std::vector<std::string>& DaoRecordset::FieldNames() const { NotYet(); }
void DaoRecordset::AddNew() { NotYet(); }
void DaoRecordset::Edit() { NotYet(); }
void DaoRecordset::SetField(std::string_view, const Value&) { NotYet(); }
void DaoRecordset::Update() { NotYet(); }
void DaoRecordset::CancelUpdate() { NotYet(); }
EditMode DaoRecordset::GetEditMode() const { return EditMode::None; }
void DaoRecordset::Delete() { NotYet(); }
}  // namespace db
