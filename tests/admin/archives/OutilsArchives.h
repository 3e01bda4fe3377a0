#pragma once
// Helpers of the archive tests: a folder of the test, files read and written whole, zip files
// made with any member names, and the archiving's application answered by a script.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admin/archives/ArchivageBase.h"
#include "common/DossierEssai.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::essai {

// The test's own folder (common/DossierEssai.h), its files named by "/".
class TDossierEssaiArchives : public test::TDossierEssai {
 public:
  std::filesystem::path operator/(const std::string& nom) const { return Chemin / nom; }
};

inline std::string LireTout(const std::filesystem::path& f) {
  std::ifstream e(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(e), {});
}

inline void EcrireTout(const std::filesystem::path& f, const std::string& octets) {
  std::ofstream s(f, std::ios::binary | std::ios::trunc);
  s << octets;
}

// Every file of the folder tree, relative, sorted.
inline std::vector<std::string> FichiersDe(const std::filesystem::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
    noms.push_back(std::filesystem::relative(e.path(), dossier).generic_string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// A zip of the members (stored name, content), written by libzip without any check.
inline void EcrireZipBrut(const std::filesystem::path& archive,
                          const std::vector<std::pair<std::string, std::string>>& membres) {
  int code = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [nom, contenu] : membres) {
    auto* copie = static_cast<char*>(std::malloc(contenu.size() + 1));
    std::memcpy(copie, contenu.data(), contenu.size());
    zip_source_t* s = zip_source_buffer(z, copie, contenu.size(), 1);
    ASSERT_NE(s, nullptr);
    ASSERT_GE(zip_file_add(z, nom.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << nom;
  }
  ASSERT_EQ(zip_close(z), 0);
}

// The context's messages kept in order; a question answered by the reply given (6 Yes, 7 No),
// a notice by OK.
inline void EcouterMessagesArchives(TContexteApplication& contexte, std::vector<std::string>& messages,
                                    const std::int32_t& reponse) {
  DialoguesDonnees(contexte).AfficherMessage = [&messages, &reponse](const std::string& texte, std::uint8_t,
                                                                     std::uint8_t boutons) {
    messages.push_back(texte);
    return boutons == 8 ? 1 : reponse;
  };
}

// Bytes that hardly compress, drawn from the seed.
inline std::string OctetsAuHasard(std::size_t n, std::uint32_t graine) {
  std::string o(n, '\0');
  for (char& c : o) {
    graine = graine * 1103515245u + 12345u;
    c = static_cast<char>(graine >> 24);
  }
  return o;
}

// The application of the archiving, scripted: the dialogs answer in turn from their lists
// (none: cancelled) and every request is kept.
class TApplicationArchivageEssai : public IApplicationArchivage {
 public:
  std::string BaseCourante;
  bool Modifiee = false;
  int Enregistrements = 0;
  std::deque<std::optional<std::string>> Ouvertures, Enregistrees;
  std::vector<TDemandeFichierArchive> DemandesOuverture, DemandesEnregistrement;
  std::vector<std::string> Ouvertes;
  std::vector<std::string> Textes;
  std::vector<int> Pourcents;
  int Affichee = 0;

  std::string CheminBaseCourante() const override { return BaseCourante; }
  bool BaseCouranteModifiee() const override { return Modifiee; }
  bool EnregistrerBaseCourante() override {
    ++Enregistrements;
    Modifiee = false;
    return true;
  }
  std::optional<std::string> FichierAOuvrir(const TDemandeFichierArchive& d) override {
    return Repondre(Ouvertures, DemandesOuverture, d);
  }
  std::optional<std::string> FichierAEnregistrer(const TDemandeFichierArchive& d) override {
    return Repondre(Enregistrees, DemandesEnregistrement, d);
  }
  std::vector<std::string> BasesOuvertes() const override { return Ouvertes; }
  void AfficherProgression(const std::string& texte) override {
    ++Affichee;
    Textes.push_back(texte);
  }
  void Progression(int pourcent) override { Pourcents.push_back(pourcent); }
  void MasquerProgression() override { --Affichee; }

 private:
  static std::optional<std::string> Repondre(std::deque<std::optional<std::string>>& reponses,
                                             std::vector<TDemandeFichierArchive>& demandes, const TDemandeFichierArchive& d) {
    demandes.push_back(d);
    if (reponses.empty()) return std::nullopt;
    auto r = reponses.front();
    reponses.pop_front();
    return r;
  }
};

}  // namespace brevanor::essai
