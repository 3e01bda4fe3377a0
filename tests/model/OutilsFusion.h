#pragma once
// The source base of a merge in tests: a second open base of the test's context (number 8,
// a table of every registered kind, in the test's folder), and records added to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "model/Genres.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

inline TNetBase* BaseSourceFusion(TContexteApplication& contexte, const std::filesystem::path& dossier) {
  TNetBase* base = Creer<TNetBaseZoK>(&contexte, 8, (dossier / "autre.ZOK").string(), ".ZOK", nullptr, nullptr);
  base->DeclarerTablesDe(RegistreGenresTables());
  return base;
}

// The record added to the table of its kind in the base; its number (the test fails when it
// is refused).
inline std::uint32_t AjouterDans(TNetBase* base, const TGenreTable& genre, void* article) {
  std::uint32_t n = 0;
  EXPECT_EQ(TableDuGenre(base, genre.Nom)->Creer(article, n), nullptr);
  return n;
}

}  // namespace brevanor::test
