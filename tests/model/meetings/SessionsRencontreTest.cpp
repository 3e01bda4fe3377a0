// Meeting sessions: labels unique whatever their case, the window checked when it is made or
// changed, the clock hours of a window, the deletion with what names the session (mode 1
// leaving the base as it was), the sessions outside the school year, the period that goes,
// the check of a missing period, the merge of another base's sessions and the older layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPeriodes.h"
#include "model/OutilsVerification.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

// A refusal of the sessions' orders.
TTroisCodes Refus(std::uint32_t code, std::uint32_t element) { return {ModuleSessionRencontre, code, element}; }

class SessionsRencontreEssai : public BasePeriodesEssai {
 protected:
  void SetUp() override {
    BasePeriodesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    annee = TSessionRencontre::PeriodeParDefaut(base);
    ASSERT_NE(annee, 0u);
  }
  TTroisCodes Session(const std::string& libelle, std::int32_t debut = 1020, std::int32_t duree = 120,
                      std::int32_t dureeRencontre = 5, std::uint8_t mode = 0, std::uint32_t* cree = nullptr,
                      double jour = 46000) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(
        CreerSessionRencontre(base, libelle, jour, debut, duree, dureeRencontre, annee, &r, mode, cree), r);
  }
  std::uint32_t NouvelleSession(const std::string& libelle, double jour = 46000) {
    std::uint32_t n = 0;
    EXPECT_EQ(Session(libelle, 1020, 120, 5, 0, &n, jour), TTroisCodes{}) << libelle;
    return n;
  }
  TTroisCodes Modifier(std::uint32_t session, ChampSessionRencontre champ, double valeur, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(ModifierSessionRencontreNumero(base, session, champ, valeur, &r, mode), r);
  }
  TypeSessionRencontre Lire(std::uint32_t session) {
    TypeSessionRencontre a;
    EXPECT_TRUE(TSessionRencontre::LireArticle(base, session, a));
    return a;
  }

  std::uint32_t annee = 0;
};

// A label taken whatever its case answers 37 with the session that has it, in mode 1 too;
// the creation sets what it is given and leaves the pauses at 0.
TEST_F(SessionsRencontreEssai, LabelsAreUniqueWhateverTheirCase) {
  const std::uint32_t s = NouvelleSession("Réunion 3e");
  EXPECT_EQ(Session("RÉUNION 3E"), Refus(37, s));
  EXPECT_EQ(Session("réunion 3e", 1020, 120, 5, 1), Refus(37, s));
  const TypeSessionRencontre a = Lire(s);
  EXPECT_EQ(a.DebutSession, 1020);
  EXPECT_EQ(a.Duree, 120);
  EXPECT_EQ(a.DureeRencontre, 5);
  EXPECT_EQ(a.Periode, annee);
  EXPECT_EQ(a.DureeInterRencontresProfesseurs, 0);
  EXPECT_EQ(TSessionRencontre::Nombre(base), 1u);

  const std::uint32_t t = NouvelleSession("Réunion 4e");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(ModifierLibelleSessionRencontreNumero(base, t, "RÉUNION 3e", &r, 0), r),
            Refus(37, s));
  EXPECT_EQ(TSessionRencontre::GetLibelle(base, t), "Réunion 4e");
  // A label longer than its width is cut to 25 characters.
  const std::uint32_t u = NouvelleSession(std::string(30, 'x'));
  EXPECT_EQ(TSessionRencontre::GetLibelle(base, u), std::string(25, 'x'));
}

// A window must lie in the day's 1440 minutes and the lengths may not be negative: a creation
// is refused 5, a change 4 (the session named), nothing written either way.
TEST_F(SessionsRencontreEssai, TimesOutsideTheDayAreRefused) {
  struct Cas {
    std::int32_t Debut, Duree, DureeRencontre;
    bool Accepte;
  };
  for (const Cas& c : {Cas{0, 1440, 0, true}, Cas{1439, 1, 5, true}, Cas{1440, 1, 5, false}, Cas{-1, 10, 5, false},
                       Cas{1020, 0, 5, false}, Cas{1400, 41, 5, false}, Cas{1020, 120, -1, false}}) {
    const std::string libelle = "s" + std::to_string(c.Debut) + "_" + std::to_string(c.Duree) + "_" +
                                std::to_string(c.DureeRencontre);
    EXPECT_EQ(Session(libelle, c.Debut, c.Duree, c.DureeRencontre),
              (c.Accepte ? TTroisCodes{} : Refus(5, NumeroAucun)))
        << libelle;
  }
  const std::uint32_t nombre = TSessionRencontre::Nombre(base);
  const std::uint32_t s = NouvelleSession("Soirée");
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::Debut, 1400), Refus(4, s));  // 1400 + 120 > 1440
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::Duree, 0), Refus(4, s));
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::DureeInterRencontresResponsables, -5), Refus(4, s));
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::Debut, 1320), TTroisCodes{});
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::DureeInterRencontresProfesseurs, 10), TTroisCodes{});
  const TypeSessionRencontre a = Lire(s);
  EXPECT_EQ(a.DebutSession, 1320);
  EXPECT_EQ(a.Duree, 120);
  EXPECT_EQ(a.DureeInterRencontresProfesseurs, 10);
  EXPECT_EQ(a.DureeInterRencontresResponsables, 0);
  EXPECT_EQ(TSessionRencontre::Nombre(base), nombre + 1);
}

TEST(SessionsRencontreHeures, ClockHoursOverlapped) {
  struct Cas {
    std::int32_t Debut, Duree, Heures;
  };
  for (const Cas& c : {Cas{1020, 120, 2}, Cas{1050, 60, 2}, Cas{1020, 60, 1}, Cas{1079, 2, 2}, Cas{0, 1440, 24},
                       Cas{1439, 1, 1}})
    EXPECT_EQ(TSessionRencontre::NombreHeures(c.Debut, c.Duree), c.Heures) << c.Debut << "+" << c.Duree;
}

// A period's weeks, a session period that does not exist (11 on the change, 28 on the model),
// and the deletion of a period giving its sessions the whole year.
TEST_F(SessionsRencontreEssai, PeriodOfASession) {
  const std::uint32_t p = Periode("T1", TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t s = NouvelleSession("Soirée");
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::Periode, 9999), Refus(11, 9999));
  EXPECT_EQ(Modifier(s, ChampSessionRencontre::Periode, p), TTroisCodes{});
  EXPECT_EQ(TSessionRencontre::SessionsDePeriode(base, p), std::vector<std::uint32_t>{s});

  TypeSessionRencontre m = Lire(s);
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionRencontre, "Autre");
  m.Periode = 9999;
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerSessionRencontreSurModele(base, m, &r, 0), r), Refus(28, 9999));

  TPossede<TOrdreDBReseauModal> suppression(OrdrePeriode(base, "TOrdreSupprimerPeriode", 0));
  ASSERT_TRUE(suppression);
  static_cast<TOrdreDBReseauUnitaire*>(suppression.get())->SetNumeroCible(p);
  EXPECT_EQ(ExecuterOrdreCodes(suppression.release()), TTroisCodes{});
  EXPECT_EQ(Lire(s).Periode, annee);
}

// A stored session whose period went is given the whole year by the check.
TEST_F(SessionsRencontreEssai, CheckGivesAMissingPeriodTheWholeYear) {
  const std::uint32_t s = NouvelleSession("Soirée");
  TNetGenre* t = TSessionRencontre::Table(base);
  ASSERT_TRUE(t->AllerA(s));
  auto* a = reinterpret_cast<TypeSessionRencontre*>(t->Article());
  a->Periode = 9999;
  ASSERT_EQ(TypeQo::Modifier(t->Curseur(), s, a), true);
  EXPECT_NE(VerifierTableGenre(t, false).find("NumeroPeriode incorrect pour la SessionRencontre"), std::string::npos);
  EXPECT_NE(VerifierTableGenre(t, true).find("Correction NumeroPeriode pour la SessionRencontre"), std::string::npos);
  EXPECT_EQ(Lire(s).Periode, annee);
  EXPECT_EQ(VerifierTableGenre(t, false), "");
}

// A deletion in mode 1 answers as the deletion would and leaves the base as it was; the
// array order deletes them all.
TEST_F(SessionsRencontreEssai, DeletionChecksOnlyInMode1) {
  const std::uint32_t s = NouvelleSession("A"), u = NouvelleSession("B");
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerSessionRencontreNumero(base, s, false, &r, 1));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(CodesApresAppel(SupprimerSessionRencontreNumero(base, 9999, false, &r, 1), r), Refus(3, 9999));
  EXPECT_TRUE(SupprimerTableauDeSessionsRencontre(base, {s, u}, &r, 0));
  EXPECT_EQ(TSessionRencontre::Nombre(base), 0u);
}

// The sessions outside the new school-year dates go; with none outside nothing runs and the
// answer is false.
TEST_F(SessionsRencontreEssai, SessionsOutsideTheSchoolYear) {
  const std::uint32_t avant = NouvelleSession("Avant", 45000.75), dedans = NouvelleSession("Dedans", 45100),
                      apres = NouvelleSession("Après", 45300);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(SupprimerSessionsRencontreHorsDates(base, 45000.2, 45300.9, &r, 0));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(TSessionRencontre::Nombre(base), 3u);
  EXPECT_TRUE(SupprimerSessionsRencontreHorsDates(base, 45001, 45299, &r, 0));
  EXPECT_FALSE(TSessionRencontre::Existe(base, avant));
  EXPECT_TRUE(TSessionRencontre::Existe(base, dedans));
  EXPECT_FALSE(TSessionRencontre::Existe(base, apres));
}

// A blank session falls on today when today is in the school year, else on the nearer end of
// the year.
TEST_F(SessionsRencontreEssai, BlankSessionFallsInTheSchoolYear) {
  const double premier = 45537, dernier = 45842;
  TGrilleFixe grille;
  grille.Valeur = GrilleEssai(60, 8, {0, 1, 2, 3, 4}, 2, premier + 0.25, dernier + 0.5);
  ServicesParametres(contexte, 0).Grille = &grille;
  struct Cas {
    double Aujourdhui, Jour;
  };
  for (const Cas& c : {Cas{premier + 3.5, premier + 3}, Cas{premier - 20, premier}, Cas{dernier + 20, dernier}}) {
    contexte.DefinirHorloge([&] { return c.Aujourdhui; });
    const TypeSessionRencontre a = TSessionRencontre::ArticleVierge(base);
    EXPECT_EQ(a.Jour, c.Jour);
    EXPECT_EQ(a.DebutSession, 1020);
    EXPECT_EQ(a.Duree, 120);
    EXPECT_EQ(a.DureeRencontre, 5);
    EXPECT_EQ(a.Periode, annee);
  }
  ServicesParametres(contexte, 0).Grille = nullptr;
}

// A merged session takes a free label ("L_2", then "L_2_3"), keeps only a copied period, and
// only a chosen session when the merge chose some.
TEST_F(SessionsRencontreEssai, MergeFreesTheLabelAndFollowsPeriodsAndChoice) {
  NouvelleSession("L");
  NouvelleSession("L_2");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  ASSERT_TRUE(CreerPeriodesParDefaut(autre));
  TypeSessionRencontre m = Lire(1);
  m.Periode = TPeriode::NumeroAnneeComplete(autre);
  ASSERT_NE(m.Periode, 0u);
  const std::uint32_t l = AjouterDans(autre, GenreSessionRencontre, &m);
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionRencontre, "Libre");
  const std::uint32_t libre = AjouterDans(autre, GenreSessionRencontre, &m);

  // Periods not merged: no session has its period.
  Liberer(FusionnerGenres(base, autre, {&GenreSessionRencontre}));
  EXPECT_EQ(TSessionRencontre::Nombre(base), 2u);

  // Only the chosen one.
  TOptionsFusion options;
  options.SessionsRencontresChoisies = true;
  options.SessionsRencontres = {l};
  Liberer(FusionnerGenres(base, autre, {&GenrePeriode, &GenreSessionRencontre}, 0, &options));
  EXPECT_EQ(TSessionRencontre::Nombre(base), 3u);
  EXPECT_TRUE(TSessionRencontre::ChercherParLibelle(base, "L_2_3"));
  EXPECT_FALSE(TSessionRencontre::ChercherParLibelle(base, "Libre"));
  (void)libre;
  Liberer(autre);
}

// A record of before 10.0.5.0 is 56 bytes: both pauses read as 0.
TEST_F(SessionsRencontreEssai, OlderLayoutHasNoPauses) {
  const TVersionLogiciel ancienne = TVersionLogiciel::Nouvelle("ZOK", 10, 0, 4, 9),
                         courante = TVersionLogiciel::Nouvelle("ZOK", 10, 0, 5, 0);
  EXPECT_EQ(ClassePourEntete(GenreSessionRencontre, ancienne), "TNetSessionRencontreAvant1005");
  EXPECT_EQ(ClassePourEntete(GenreSessionRencontre, courante), "TNetSessionRencontre");
  const TFormeAncienne* forme = FormePourEntete(GenreSessionRencontre, ancienne);
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(forme->TailleReseau, 56u);
  const std::uint32_t s = NouvelleSession("Soirée");
  ASSERT_EQ(Modifier(s, ChampSessionRencontre::DureeInterRencontresProfesseurs, 10), TTroisCodes{});
  std::vector<std::uint8_t> reseau(64), ancien(56);
  TypeSessionRencontre a = Lire(s), relu;
  ASSERT_TRUE(ConvertirVersReseau(GenreSessionRencontre, base, &a, reseau.data()));
  std::memcpy(ancien.data(), reseau.data(), ancien.size());
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreSessionRencontre, *forme, base, ancien.data(), &relu));
  EXPECT_EQ(LireTexteCourt(&relu.Libelle), "Soirée");
  EXPECT_EQ(relu.DureeRencontre, 5);
  EXPECT_EQ(relu.Periode, annee);
  EXPECT_EQ(relu.DureeInterRencontresProfesseurs, 0);
  // A label length above its width is refused by any conversion but the file's read.
  reseau[4] = 26;
  EXPECT_FALSE(ConvertirVersMemoire(GenreSessionRencontre, base, reseau.data(), &relu));
}

// The dump: the label, the window and the period, and a missing session.
TEST_F(SessionsRencontreEssai, Dump) {
  const std::uint32_t s = NouvelleSession("Soirée");
  const std::string texte = TSessionRencontre::EnTexte(base, s, (1u << 3) | (1u << 5) | (1u << 6) | (1u << 7));
  EXPECT_EQ(texte, "SessionRencontre : Libelle = 'Soirée'; DebutSession = '1020'; Duree = '120'; Periode = " +
                       std::to_string(annee) + ";");
  EXPECT_EQ(TSessionRencontre::EnTexte(base, 9999, 1, "x"), "SessionRencontre N°9999 inconnu x");
}

}  // namespace brevanor::test
