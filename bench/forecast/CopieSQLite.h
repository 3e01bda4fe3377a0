#pragma once
// The in-memory SQLite copy the forecast benchmarks compare their tables with: the connection,
// its statements and the rows written into them; every SQLite failure stops the program through
// the benchmark's own stop.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace brevanor::banc {

class TCopieSQLite {
 public:
  using TEchec = void (*)(const std::string&);
  explicit TCopieSQLite(TEchec arret) : Arret(arret) {
    if (sqlite3_open(":memory:", &Db) != SQLITE_OK) Arret("sqlite");
  }
  ~TCopieSQLite() { sqlite3_close(Db); }
  TCopieSQLite(const TCopieSQLite&) = delete;
  TCopieSQLite& operator=(const TCopieSQLite&) = delete;

  void Executer(const char* sql) {
    if (sqlite3_exec(Db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Arret(sqlite3_errmsg(Db));
  }
  sqlite3_stmt* Preparer(const char* sql) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(Db, sql, -1, &q, nullptr) != SQLITE_OK) Arret(sqlite3_errmsg(Db));
    return q;
  }
  // One row: the N values bound in order, the statement run once.
  void Ecrire(sqlite3_stmt* q, const std::int64_t* valeurs, std::size_t n) {
    sqlite3_reset(q);
    for (std::size_t i = 0; i < n; ++i) sqlite3_bind_int64(q, static_cast<int>(i + 1), valeurs[i]);
    if (sqlite3_step(q) != SQLITE_DONE) Arret(sqlite3_errmsg(Db));
  }

  sqlite3* Db = nullptr;

 private:
  TEchec Arret;
};

}  // namespace brevanor::banc
