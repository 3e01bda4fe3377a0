#pragma once
// Files that many tests of a program start from and that cost much to make (a base made by the
// program, a school built and placed through orders): each is made once per test program, into
// a folder of its own under one folder removed at the program's exit, and every test gets a copy
// of the files in a folder of its own, so that no test sees what another changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>

namespace brevanor::essai {

namespace detail {

// A model: its folder and what failed in its making (empty when made).
struct TModeleEssai {
  std::filesystem::path Dossier;
  std::string Echec;
};

// The models made, by key, under one folder.
struct TModelesEssai {
  std::filesystem::path Dossier;
  std::map<std::string, TModeleEssai> Modeles;
  ~TModelesEssai() {
    std::error_code e;
    if (!Dossier.empty()) std::filesystem::remove_all(Dossier, e);
  }
};

inline TModelesEssai& modelesEssai() {
  static TModelesEssai modeles;
  return modeles;
}

}  // namespace detail

// Copies every file of the model of that key into the folder given (files not there yet); the
// first call for a key makes the model: faire writes its files into the (empty) folder it is
// given and answers what failed, or empty. Empty when done, else what failed (a model that
// could not be made fails every copy of it).
inline std::string CopierModeleEssai(const std::string& cle, const std::filesystem::path& vers,
                                     const std::function<std::string(const std::filesystem::path&)>& faire) {
  namespace fs = std::filesystem;
  detail::TModelesEssai& modeles = detail::modelesEssai();
  std::error_code e;
  if (modeles.Dossier.empty()) {
    modeles.Dossier = fs::path(::testing::TempDir()) / ("brevanor-modeles-" + std::to_string(::getpid()));
    fs::remove_all(modeles.Dossier, e);
  }
  auto trouve = modeles.Modeles.find(cle);
  if (trouve == modeles.Modeles.end()) {
    detail::TModeleEssai modele{modeles.Dossier / std::to_string(modeles.Modeles.size()), {}};
    if (!fs::create_directories(modele.Dossier, e))
      modele.Echec = "cannot make " + modele.Dossier.string() + ": " + e.message();
    else
      modele.Echec = faire(modele.Dossier);
    trouve = modeles.Modeles.emplace(cle, modele).first;
  }
  const detail::TModeleEssai& modele = trouve->second;
  if (!modele.Echec.empty()) return modele.Echec;
  for (const fs::directory_entry& fichier : fs::directory_iterator(modele.Dossier, e)) {
    const fs::path copie = vers / fichier.path().filename();
    if (!fs::copy_file(fichier.path(), copie, e)) return "cannot copy to " + copie.string() + ": " + e.message();
  }
  if (e) return "cannot read " + modele.Dossier.string() + ": " + e.message();
  return {};
}

}  // namespace brevanor::essai
