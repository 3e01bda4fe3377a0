#pragma once
// What the teacher sheets' tests share, without a window: a school built through the product's
// orders with three cities and the civilities the base makes itself, the teacher services
// faked (signed-in teacher, feature settings, the cities' editor, the class chooser), the data
// layers' messages recorded, and the base saved so that its modified mark and its bytes can be
// compared after a view or a cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/InfosProfesseurs.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor::test {

class TServicesProfesseursEssai : public IServicesFichesProfesseurs {
 public:
  std::uint32_t ProfesseurConnecte() override { return Connecte; }
  bool GestionCivilite() override { return Civilite; }
  bool GestionSMS() override { return SMS; }
  IEditeurListeReference* EditeurListes() override { return Editeur; }
  bool ChoisirClassesProfPrincipal(std::uint32_t professeur) override { return Choisir ? Choisir(professeur) : false; }
  std::uint32_t Connecte = 0;
  bool Civilite = true, SMS = true;
  IEditeurListeReference* Editeur = nullptr;
  std::function<bool(std::uint32_t)> Choisir;
};

class TEditeurVillesEssai : public IEditeurListeReference {
 public:
  bool Editer(const std::string& cle, std::uint32_t& numero) override {
    Cles.push_back(cle);
    numero = Choix;
    return Choix != 0;
  }
  std::uint32_t Choix = 0;
  std::vector<std::string> Cles;
};

class TEcoleFichesProfesseurs {
 protected:
  void Monter() {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("fiches-professeurs-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Fichier());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 3, 2, 2), ecole)) << ecole.Erreur;
    for (const char* v : {"Lyon", "Brest", "Nancy"}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerVille(base, v, "", &r));
      Liberer(r);
      Villes.push_back(TVille::ChercherParLibelle(base, v, false));
    }
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& t, std::uint8_t, std::uint8_t) {
      Messages.push_back(t);
      return 1;
    };
    InstallerServicesFichesProfesseurs(&services);
    Sauver();
  }
  void Demonter() {
    InstallerServicesFichesProfesseurs(nullptr);
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  std::string Fichier() const { return (Dossier / "ecole.ZOK").string(); }
  // Saved: the mark cleared, the file's bytes kept.
  void Sauver() {
    if (TResultat* r = base->Enregistrer()) {
      ADD_FAILURE() << "save refused";
      Liberer(r);
    }
    Octets = Lire();
  }
  std::vector<char> Lire() const {
    std::ifstream f(Fichier(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // The base as saved last: not marked modified and, saved again, the same bytes.
  void AttendreBaseInchangee() {
    EXPECT_FALSE(base->GetModifiee());
    if (TResultat* r = base->Enregistrer()) Liberer(r);
    EXPECT_TRUE(Lire() == Octets);
  }
  std::uint32_t Professeur(std::size_t i) const { return ecole.Professeurs.at(i); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> Villes;
  std::vector<std::string> Messages;
  TServicesProfesseursEssai services;
  std::vector<char> Octets;
};

}  // namespace brevanor::test
