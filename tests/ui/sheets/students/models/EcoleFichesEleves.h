/*
 * Gives the fixtures of the student sheets a base class with a small school on disk. Monter opens
 * the base in a temporary folder, creates the articles by orders, keeps their numbers in vectors
 * in order of creation, then installs the fakes and saves; Demonter withdraws the fakes and
 * deletes the folder. Sauver and AttendreBaseInchangee work as a pair through Octets, so a test
 * that has modified the base must save before it checks that nothing changes. The fakes answer
 * from public fields, which a test sets beforehand, and record what they were asked.
 */
#pragma once
// What the student sheets' tests share, without a window: a school built through the product's
// orders with three students, towns, countries, two trainings, statuses, exit reasons and
// origins made by their orders, the student services faked (feature settings, the reference
// editor, the subject chooser), the data layers' messages recorded, and the base saved so that
// its modified mark and its bytes can be compared after a cancel or a refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Pays.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor::test {

// Every feature is on by default, so a test only turns off the one it is about. There is no
// reference editor until a test supplies one, and the pointer is not owned.
class TServicesElevesEssai : public IServicesFichesEleves {
 public:
  bool GestionSMS() override { return SMS; }
  bool GestionAnneePrecedente() override { return AnneePrecedente; }
  bool GestionTransportScolaire() override { return Transport; }
  bool GestionPermanence() override { return Permanence; }
  bool GestionScolarite() override { return Scolarite; }
  bool GestionStatutEleve() override { return Statut; }
  IEditeurListeReference* EditeurListes() override { return Editeur; }
  bool ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& matiere,
                      const std::string& cleTitre = {}, const std::string& cleAnnuler = {}) override {
    Ancres.push_back({gauche, haut, droite, bas});
    Libelles.push_back({cleTitre, cleAnnuler});
    // The output is written even when Matiere is 0, its default, and the false returned then
    // stands for a cancelled choice.
    matiere = Matiere;
    return Matiere != 0;
  }
  bool SMS = true, AnneePrecedente = true, Transport = true, Permanence = true, Scolarite = true, Statut = true;
  IEditeurListeReference* Editeur = nullptr;
  std::uint32_t Matiere = 0;
  std::vector<std::vector<int>> Ancres;
  std::vector<std::pair<std::string, std::string>> Libelles;  // caption and cancel keys asked
};

// Choix at 0 plays a cancelled editor: false is returned, although numero has been set to 0. The
// keys asked are recorded in both cases.
class TEditeurReferencesEssai : public IEditeurListeReference {
 public:
  bool Editer(const std::string& cle, std::uint32_t& numero) override {
    Cles.push_back(cle);
    numero = Choix;
    return Choix != 0;
  }
  std::uint32_t Choix = 0;
  std::vector<std::string> Cles;
};

class TEcoleFichesEleves {
 protected:
  void Monter() {
    std::random_device alea;
    // The random part keeps test processes running at the same time from sharing a folder.
    Dossier = std::filesystem::temp_directory_path() / ("fiches-eleves-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Fichier());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 4, 3, 2, 2), ecole)) << ecole.Erreur;
    for (const char* v : {"Lyon", "Brest", "Nancy"}) {
      // ASSERT_TRUE leaves Monter at the first refusal, which is why it returns void. Going on
      // would shift the positions that the tests use in these vectors.
      ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerVille(base, v, "", r); }));
      Villes.push_back(TVille::ChercherParLibelle(base, v, false));
    }
    // The nationalities' order differs from the names' order.
    for (const auto& [nom, nationalite] : {std::pair{"Allemagne", "Zélandaise"}, std::pair{"Belgique", "Belge"}}) {
      ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerPays(base, nom, nationalite, "", r); }));
      // The number is that of the table's current record, so it must be read right after the
      // order, before another one moves that record.
      Pays.push_back(NumeroCourantGenre(GenrePays, base));
    }
    for (const auto& [code, libelle] : {std::pair{"2ND", "Seconde générale"}, std::pair{"1ST", "Première STMG"}}) {
      ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return CreerMEF(base, code, "", libelle, libelle, true, r); }));
      Mefs.push_back(NumeroCourantGenre(GenreMEF, base));
    }
    const auto liste = [this](const TGenreTable& genre, std::initializer_list<const char*> libelles,
                              std::vector<std::uint32_t>& numeros) {
      for (const char* l : libelles) {
        ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return TListeLibellee::Creer(genre, base, l, r); }));
        numeros.push_back(NumeroCourantGenre(genre, base));
      }
    };
    liste(GenreStatutEleve, {"Scolaire", "Apprenti"}, Statuts);
    liste(GenreMotifSortie, {"Déménagement", "Réorientation"}, Motifs);
    liste(GenreProvenance, {"Collège Jean Moulin", "Autre lycée"}, Provenances);
    for (const auto& [nom, prenom] : {std::pair{"MARTIN", "Léa Anne"}, std::pair{"DUPONT", "Hugo"}, std::pair{"BERNARD", "Inès"}}) {
      TypeEleve e = TEleve::Vierge(base);
      EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
      EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
      ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return TEleve::CreerSurModele(base, e, r); }));
      // The positions follow creation, not the alphabet: 0 is MARTIN, 1 is DUPONT and 2 is
      // BERNARD. Fiche takes these positions.
      Eleves.push_back(NumeroCourantGenre(GenreEleve, base));
    }
    // Hooked once the school is built, so Messages starts without anything shown during the
    // construction. The lambda holds this, so Demonter must remove it before the fixture goes.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& t, std::uint8_t, std::uint8_t) {
      Messages.push_back(t);
      return 1;
    };
    InstallerServicesFichesEleves(&services);
    // Last step, so that the reference bytes include all the articles above.
    Sauver();
  }
  void Demonter() {
    // The installed pointer leads to a member of this fixture and would dangle after the test.
    InstallerServicesFichesEleves(nullptr);
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code e;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(Dossier, e);
  }
  // Runs one order and frees its result whether it succeeded or not. The message is read before
  // the release, and a refusal without a result is reported as "refused".
  bool Ordre(const std::function<bool(TResultatParCode**)>& f) {
    TResultatParCode* r = nullptr;
    const bool ok = f(&r);
    if (!ok) ADD_FAILURE() << (r != nullptr ? r->Message() : std::string("refused"));
    Liberer(r);
    return ok;
  }
  std::string Fichier() const { return (Dossier / "ecole.ZOK").string(); }
  void Sauver() {
    // A null result means that the save succeeded; anything else is a failure to report and free.
    if (TResultat* r = base->Enregistrer()) {
      ADD_FAILURE() << "save refused";
      Liberer(r);
    }
    Octets = Lire();
  }
  std::vector<char> Lire() const {
    std::ifstream f(Fichier(), std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // The base as saved last: not marked modified and, saved again, the same bytes.
  void AttendreBaseInchangee() {
    // Checked before the save below, which could itself clear the mark.
    EXPECT_FALSE(base->GetModifiee());
    if (TResultat* r = base->Enregistrer()) Liberer(r);
    EXPECT_TRUE(Lire() == Octets);
  }
  // Takes a position in Eleves, not a student number, and reads the stored record, so changes
  // still held in a model do not show. A position out of range throws.
  TypeEleve Fiche(std::size_t i) const {
    TypeEleve e;
    EXPECT_TRUE(TEleve::LireArticle(base, Eleves.at(i), e));
    return e;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> Villes, Pays, Mefs, Statuts, Motifs, Provenances, Eleves;
  std::vector<std::string> Messages;
  TServicesElevesEssai services;
  std::vector<char> Octets;
};

}  // namespace brevanor::test
