#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using SauvegardeReglages = BaseZoKEssai;

// The record's bytes where only the bits of a number tell two values apart.
bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A record whose texts, lists and blocks all hold something, so that a change of one member
// among others is a change the save must see.
void Remplir(TypeInfosBase& i) {
  i.Textes = {"abc", "Q1", "Q2", "racine", "commentaire", "h1", "h2"};
  i.LibellesExtraction[2] = "extraction";
  i.Sequences = {{"M1", {1, 0}}, {"M2", {0, 1}}, {"M3", {1, 1}}};
  i.LibellesHoraires[0] = {{"8h00", 8.0 / 24, {1, 1}}, {"9h00", 9.0 / 24, {1, 0}}};
  i.LibellesHoraires[1] = {{"8h30", 8.5 / 24, {0, 1}}};
  i.JoursFermeture[0] = {45000.0, 45001.0};
  i.BlocAssouplissements = {1, 2, 3, 4};
  i.Logo = {0x42, 0x4D, 0, 0};
  i.BlocsReglages[3] = {9, 8, 7};
  i.BlocsReglages[7] = {1};
  i.DemiPension[5899] = 1;
  i.NommageParties[0] = 'A';
}

// An enclosing transaction and a nested one, saved once and ended; the record changed through a
// reference taken before that object opens again, then written all over inside it: the rollback
// of the reopened object gives back the changed record, returned. The enclosing transaction is
// left open in `englobante`.
TypeInfosBase ChangerPuisAnnulerLaReprise(TNetBaseZoK* base, const std::function<void(TypeInfosBase&)>& changer,
                                          TNetTransaction*& englobante) {
  englobante = base->DebuterTransaction(false);
  TNetTransaction* premiere = base->DebuterTransaction(false);
  EXPECT_EQ(premiere->Valider(), nullptr);
  TypeInfosBase& prise = base->Infos();
  changer(prise);
  const TypeInfosBase change = base->InfosLues();
  TNetTransaction* reprise = base->DebuterTransaction(false);
  EXPECT_EQ(reprise, premiere);
  TypeInfosBase& ecrit = base->Infos();
  ecrit = TypeInfosBase{};
  ecrit.Textes[0] = "écrit";
  reprise->Annuler();
  EXPECT_TRUE(base->InfosLues() == change);
  return change;
}

}  // namespace

// A transaction object used again saves the record as it is at its new opening, whatever member
// changed since its last save and however little (a bit of a number, a character of a text of
// the same length, the last element of a list, a block's last byte, a key of the owners'
// blocks): its rollback gives back that record exactly, its enclosing one's the record before.
TEST_F(SauvegardeReglages, UnObjetReprisSauveChaqueMembreChangeDepuisSaDerniereSauvegarde) {
  const std::vector<std::pair<const char*, std::function<void(TypeInfosBase&)>>> changements = {
      {"JoursOuvres", [](TypeInfosBase& i) { i.JoursOuvres ^= 0x40; }},
      {"PasParJour", [](TypeInfosBase& i) { ++i.PasParJour; }},
      {"MinutesParPas", [](TypeInfosBase& i) { ++i.MinutesParPas; }},
      {"OptionsCalcul", [](TypeInfosBase& i) { i.OptionsCalcul ^= 0x80000000u; }},
      {"DemiJoursLibres", [](TypeInfosBase& i) { i.DemiJoursLibres[1][7] = 1; }},
      {"JoursDemiPension", [](TypeInfosBase& i) { i.JoursDemiPension[7] = 1; }},
      {"FrequencesActives", [](TypeInfosBase& i) { i.FrequencesActives[2] = 1; }},
      {"CouleursFrequences", [](TypeInfosBase& i) { i.CouleursFrequences[2][3] = 5; }},
      {"DomainesFrequences", [](TypeInfosBase& i) { i.DomainesFrequences[2].Inclure(52); }},
      {"OptionsCalculs", [](TypeInfosBase& i) { i.OptionsCalculs[10] = 3; }},
      {"Booleens", [](TypeInfosBase& i) { i.Booleens[12] = 1; }},
      {"Entiers", [](TypeInfosBase& i) { i.Entiers[1] = 7; }},
      {"Cardinaux", [](TypeInfosBase& i) { i.Cardinaux[8] = 30; }},
      {"DatesHeures", [](TypeInfosBase& i) { i.DatesHeures[2] = -0.0; }},
      {"Durees", [](TypeInfosBase& i) { i.Durees[4] = 0.5; }},
      {"Textes", [](TypeInfosBase& i) { i.Textes[6] = "h3"; }},
      {"LibellesExtraction", [](TypeInfosBase& i) { i.LibellesExtraction[6] = "autre"; }},
      {"Ensembles", [](TypeInfosBase& i) { i.Ensembles[3][7] = 1; }},
      {"Sequences", [](TypeInfosBase& i) { i.Sequences[2].Libelle = "M4"; }},
      {"Sequences.Affichage", [](TypeInfosBase& i) { i.Sequences[2].Affichage[0] = 0; }},
      {"Sequences, one more", [](TypeInfosBase& i) { i.Sequences.push_back({"M4", {1, 1}}); }},
      {"LibellesHoraires", [](TypeInfosBase& i) { i.LibellesHoraires[1][0].Libelle = "8h45"; }},
      {"LibellesHoraires.Heure", [](TypeInfosBase& i) { i.LibellesHoraires[1][0].Heure = 8.75 / 24; }},
      {"LibellesHoraires.Affichage", [](TypeInfosBase& i) { i.LibellesHoraires[0][1].Affichage[1] = 1; }},
      {"LibellesHoraires, one less", [](TypeInfosBase& i) { i.LibellesHoraires[0].pop_back(); }},
      {"JoursFermeture", [](TypeInfosBase& i) { i.JoursFermeture[0][1] = 45002.0; }},
      {"JoursFermeture, other half-day", [](TypeInfosBase& i) { i.JoursFermeture[1] = {45003.0}; }},
      {"DemiPension", [](TypeInfosBase& i) { i.DemiPension[5899] = 2; }},
      {"DemiPension, first byte", [](TypeInfosBase& i) { i.DemiPension[0] = 3; }},
      {"InfosLogo", [](TypeInfosBase& i) { i.InfosLogo[423] = 1; }},
      {"ParametresSite", [](TypeInfosBase& i) { i.ParametresSite[39] = 1; }},
      {"InfoPoids", [](TypeInfosBase& i) { i.InfoPoids[15] = 1; }},
      {"InfosGestionEleves", [](TypeInfosBase& i) { i.InfosGestionEleves[7] = 1; }},
      {"NommageParties", [](TypeInfosBase& i) { i.NommageParties[2561] = 'Z'; }},
      {"PreferencesPrev", [](TypeInfosBase& i) { i.PreferencesPrev[15] = 1; }},
      {"BornesOptionsMultiCalcul", [](TypeInfosBase& i) { i.BornesOptionsMultiCalcul[8][2] = 4; }},
      {"InterClasse", [](TypeInfosBase& i) { i.InterClasse[3] = 1; }},
      {"BlocAssouplissements", [](TypeInfosBase& i) { i.BlocAssouplissements[3] = 5; }},
      {"BlocAssouplissementsActuel", [](TypeInfosBase& i) { i.BlocAssouplissementsActuel = true; }},
      {"Logo", [](TypeInfosBase& i) { i.Logo.push_back(1); }},
      {"BlocsReglages", [](TypeInfosBase& i) { i.BlocsReglages[7] = {2}; }},
      {"BlocsReglages, other owner", [](TypeInfosBase& i) {
         i.BlocsReglages.erase(7);
         i.BlocsReglages[8] = {1};
       }},
      {"SemainesVacances", [](TypeInfosBase& i) { i.SemainesVacances.Inclure(30); }},
      {"CodePays", [](TypeInfosBase& i) { i.CodePays = 33; }},
      {"LienAdministration", [](TypeInfosBase& i) { i.LienAdministration = 1; }},
      {"VersionFichiersAdministration", [](TypeInfosBase& i) { ++i.VersionFichiersAdministration; }},
  };
  Remplir(base->Infos());
  const TypeInfosBase initial = base->InfosLues();
  for (const auto& [nom, changer] : changements) {
    SCOPED_TRACE(nom);
    TNetTransaction* englobante = nullptr;
    const TypeInfosBase change = ChangerPuisAnnulerLaReprise(base, changer, englobante);
    EXPECT_FALSE(MemesBits(change.DatesHeures[2], initial.DatesHeures[2]) && change == initial);
    EXPECT_TRUE(MemesBits(base->InfosLues().DatesHeures[2], change.DatesHeures[2]));
    englobante->Annuler();
    EXPECT_TRUE(base->InfosLues() == initial);
    EXPECT_TRUE(MemesBits(base->InfosLues().DatesHeures[2], initial.DatesHeures[2]));
  }
}

// The lists of labels are compared element by element: whatever the list's length, a change of
// any element (its label by a character, a number's bits, a display flag), made through a
// reference taken before the reused object opened again, is saved, so that the inner rollback
// gives back the changed record and the outer one the record before.
TEST_F(SauvegardeReglages, UnElementChangeDUneListeDeLibellesEstSauveQuelleQueSoitSaPlace) {
  using R = TypeInfosBase;
  using Changement = std::function<void(R&, std::size_t)>;
  const std::vector<std::pair<const char*, Changement>> changements = {
      {"Sequences.Libelle", [](R& i, std::size_t k) { i.Sequences[k].Libelle[1] = 'x'; }},
      {"Sequences.Affichage", [](R& i, std::size_t k) { i.Sequences[k].Affichage[1] ^= 1; }},
      {"LibellesHoraires[0].Libelle", [](R& i, std::size_t k) { i.LibellesHoraires[0][k].Libelle[3] = '5'; }},
      {"LibellesHoraires[1].Heure", [](R& i, std::size_t k) { i.LibellesHoraires[1][k].Heure = -0.0; }},
      {"LibellesHoraires[1].Affichage", [](R& i, std::size_t k) { i.LibellesHoraires[1][k].Affichage[0] ^= 1; }},
  };
  for (const std::size_t longueur : {1u, 2u, 5u, 21u}) {
    TypeInfosBase& infos = base->Infos();
    Remplir(infos);
    infos.Sequences.assign(longueur, {"S0", {1, 0}});
    for (auto& liste : infos.LibellesHoraires) liste.assign(longueur, {"8h00", 0.0, {1, 1}});
    const TypeInfosBase initial = base->InfosLues();
    for (std::size_t k = 0; k < longueur; ++k) {
      for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(testing::Message() << nom << ", element " << k << " of " << longueur);
        TNetTransaction* englobante = nullptr;
        const TypeInfosBase change =
            ChangerPuisAnnulerLaReprise(base, [&](TypeInfosBase& i) { changer(i, k); }, englobante);
        const double heure = change.LibellesHoraires[1][k].Heure;
        EXPECT_TRUE(MemesBits(base->InfosLues().LibellesHoraires[1][k].Heure, heure));
        englobante->Annuler();
        EXPECT_TRUE(base->InfosLues() == initial);
        EXPECT_TRUE(MemesBits(base->InfosLues().LibellesHoraires[1][k].Heure, 0.0));
      }
    }
  }
}

// Every ordinary transaction gives back at its rollback the record as it was when it opened,
// however the record was written before: through Infos() inside an earlier transaction, or
// through a reference taken before that transaction opened (the record written member by member
// or assigned whole), that transaction committed and its object used again by the next one. A
// reference kept from before leaves no trace a write counter could see, so the reused object must
// find the change by its own comparison.
TEST_F(SauvegardeReglages, UnRetourArriereRendLeReglageDeSonOuvertureQuelQueSoitLeCheminDeLEcriture) {
  using R = TypeInfosBase;
  using Ecriture = std::function<void(R&, int)>;
  const std::vector<std::pair<const char*, Ecriture>> membres = {
      {"Cardinaux", [](R& i, int v) { i.Cardinaux[4] = static_cast<std::uint32_t>(40 + v); }},
      {"Textes", [](R& i, int v) { i.Textes[4] = "commentaire " + std::to_string(v); }},
      {"Sequences", [](R& i, int v) { i.Sequences[1].Libelle = "N" + std::to_string(v); }},
      {"DemiPension", [](R& i, int v) { i.DemiPension[3000] = static_cast<std::uint8_t>(v); }},
      {"BlocsReglages", [](R& i, int v) { i.BlocsReglages[3] = {static_cast<std::uint8_t>(v)}; }},
  };
  enum class Chemin { Infos, ReferencePrise, ReferenceAffectee };
  const std::pair<const char*, Chemin> chemins[] = {
      {"Infos() inside", Chemin::Infos},
      {"a reference taken before", Chemin::ReferencePrise},
      {"a reference taken before, the record assigned whole", Chemin::ReferenceAffectee},
  };
  Remplir(base->Infos());
  for (const auto& [nomChemin, chemin] : chemins) {
    for (const auto& [nomMembre, ecrire] : membres) {
      SCOPED_TRACE(testing::Message() << nomMembre << " through " << nomChemin);
      TypeInfosBase& prise = base->Infos();
      const auto ecrireParLeChemin = [&, &chemin = chemin, &ecrire = ecrire](int v) {
        if (chemin == Chemin::Infos) {
          ecrire(base->Infos(), v);
        } else if (chemin == Chemin::ReferencePrise) {
          ecrire(prise, v);
        } else {
          TypeInfosBase nouveau = base->InfosLues();
          ecrire(nouveau, v);
          prise = nouveau;
        }
      };
      const TypeInfosBase initial = base->InfosLues();
      // Written and rolled back: the record before.
      TNetTransaction* premiere = base->DebuterTransaction(false);
      ecrireParLeChemin(1);
      ASSERT_FALSE(base->InfosLues() == initial);
      premiere->Annuler();
      EXPECT_TRUE(base->InfosLues() == initial);
      // Written and committed, then the object used again, written and rolled back: the record
      // the first one left.
      TNetTransaction* ecrite = base->DebuterTransaction(false);
      ecrireParLeChemin(2);
      const TypeInfosBase valide = base->InfosLues();
      EXPECT_EQ(ecrite->Valider(), nullptr);
      TNetTransaction* reprise = base->DebuterTransaction(false);
      ASSERT_EQ(reprise, ecrite);
      ecrireParLeChemin(3);
      reprise->Annuler();
      EXPECT_TRUE(base->InfosLues() == valide);
      // A transaction that writes nothing after one that wrote: its rollback keeps the record.
      TNetTransaction* autre = base->DebuterTransaction(false);
      ecrireParLeChemin(4);
      const TypeInfosBase quatre = base->InfosLues();
      EXPECT_EQ(autre->Valider(), nullptr);
      TNetTransaction* vide = base->DebuterTransaction(false);
      vide->Annuler();
      EXPECT_TRUE(base->InfosLues() == quatre);
    }
  }
}

// Nested transactions, each written through another path: the inner object, committed and used
// again, gives back at its rollback what the committed one wrote; the outer one the record before
// it opened, whatever the inner ones wrote or put back.
TEST_F(SauvegardeReglages, DesTransactionsImbriqueesRendentChacuneLeReglageDeLeurOuverture) {
  Remplir(base->Infos());
  TypeInfosBase& prise = base->Infos();
  const TypeInfosBase initial = base->InfosLues();
  TNetTransaction* englobante = base->DebuterTransaction(false);
  prise.Cardinaux[4] = 41;  // through the reference taken before
  const TypeInfosBase apresEnglobante = base->InfosLues();
  TNetTransaction* interieure = base->DebuterTransaction(false);
  prise.DemiPension[5000] = 7;
  prise.Sequences[0].Libelle = "X1";
  const TypeInfosBase apresInterieure = base->InfosLues();
  EXPECT_EQ(interieure->Valider(), nullptr);
  TNetTransaction* reprise = base->DebuterTransaction(false);
  ASSERT_EQ(reprise, interieure);
  // A third level, reused too, written through Infos() and through the whole record.
  TNetTransaction* profonde = base->DebuterTransaction(false);
  base->Infos().Textes[0] = "pro";
  EXPECT_EQ(profonde->Valider(), nullptr);
  const TypeInfosBase apresProfonde = base->InfosLues();
  TNetTransaction* profondeReprise = base->DebuterTransaction(false);
  ASSERT_EQ(profondeReprise, profonde);
  prise = TypeInfosBase{};
  profondeReprise->Annuler();
  EXPECT_TRUE(base->InfosLues() == apresProfonde);
  reprise->Annuler();
  EXPECT_TRUE(base->InfosLues() == apresInterieure);
  EXPECT_FALSE(apresInterieure == apresEnglobante);
  englobante->Annuler();
  EXPECT_TRUE(base->InfosLues() == initial);
}

// A text of the record changed by one character, its length kept, through a reference taken
// before a reused object opens again: whatever the text (a text setting, an extraction label, a
// sequence's or an hour's label), its length (one to twelve characters, and longer) and the
// character's place, the inner rollback gives back the changed record and the outer one the
// record before.
TEST_F(SauvegardeReglages, UnCaractereChangeDUnTexteEstSauveQuellesQueSoientSaLongueurEtSaPlace) {
  using R = TypeInfosBase;
  const std::vector<std::pair<const char*, std::function<std::string&(R&)>>> textes = {
      {"Textes[3]", [](R& i) -> std::string& { return i.Textes[3]; }},
      {"LibellesExtraction[2]", [](R& i) -> std::string& { return i.LibellesExtraction[2]; }},
      {"Sequences[1].Libelle", [](R& i) -> std::string& { return i.Sequences[1].Libelle; }},
      {"LibellesHoraires[0][1].Libelle", [](R& i) -> std::string& { return i.LibellesHoraires[0][1].Libelle; }},
      {"LibellesHoraires[1][0].Libelle", [](R& i) -> std::string& { return i.LibellesHoraires[1][0].Libelle; }},
  };
  Remplir(base->Infos());
  for (const auto& [nom, texte] : textes) {
    for (const std::size_t longueur : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 12u, 17u, 33u}) {
      for (std::size_t k = 0; k < longueur; ++k) {
        SCOPED_TRACE(testing::Message() << nom << ", " << longueur << " characters, character " << k);
        texte(base->Infos()).assign(longueur, 'a');
        const TypeInfosBase initial = base->InfosLues();
        TNetTransaction* englobante = nullptr;
        ChangerPuisAnnulerLaReprise(base, [&](TypeInfosBase& i) { texte(i)[k] = 'b'; }, englobante);
        englobante->Annuler();
        EXPECT_TRUE(base->InfosLues() == initial);
      }
    }
  }
}
