// Council sessions: the record a creation starts from, a period required and labels unique
// whatever their case, the period order and the check that gives a session without period the
// default period, the deletion that takes the session's hours first (mode 1 leaving all), the
// periods' deletion moving sessions, the stored record and the layout before 12.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/objects/Version.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetQo.h"

namespace brevanor::test {
namespace {

TTroisCodes RefusSession(std::uint32_t code, std::uint32_t element) { return {ModuleSessionConseil, code, element}; }

class SessionsConseil : public BaseGenresEssai {
 protected:
  void SetUp() override {
    InitialiserPeriodesSessionConseil();
    InitialiserSessionsConseil();
    InitialiserHorairesSession();
    ASSERT_EQ(GenreParNom("SESSIONCONSEIL"), &GenreSessionConseil);
    BaseGenresEssai::SetUp();
    ASSERT_NE(TSessionConseil::Table(base), nullptr);
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(CreerPeriodesSessionConseilParDefaut(base, &r), r), TTroisCodes{});
    defaut = TPeriodeSessionConseil::PeriodeParDefaut(base);
    ASSERT_NE(defaut, 0u);
  }
  TTroisCodes Creer(const std::string& libelle, std::uint8_t mode = 0, std::uint32_t* cree = nullptr) {
    TResultatParCode* r = nullptr;
    TValeursSessionConseil v{.DateDebut = 45000, .DateFin = 45004, .PlaceRelativeAZoZ = 20, .PlacesParSequence = 2,
                             .DureeParJour = 4, .JoursDansSession = 5, .PlacesDansSession = 20};
    return CodesApresAppel(CreerSessionConseil(base, libelle, v, &r, mode, cree), r);
  }
  std::uint32_t Nouvelle(const std::string& libelle) {
    std::uint32_t n = 0;
    EXPECT_EQ(Creer(libelle, 0, &n), TTroisCodes{}) << libelle;
    return n;
  }
  TypeSessionConseil Lue(std::uint32_t n) {
    TypeSessionConseil a;
    EXPECT_TRUE(TSessionConseil::LireArticle(base, n, a));
    return a;
  }
  std::uint32_t Nombre() { return TSessionConseil::Table(base)->NombreArticles(); }
  std::uint32_t defaut = 0;
};

// A creation by fields starts from the default record (after the timetable day, the default
// period) and sets the label and the seven values; a period of none or a deleted one answers
// 91; a label that differs only in case answers 37 on creation (mode 1 too) and 4 on change.
TEST_F(SessionsConseil, CreationNeedsAPeriodAndAFreeLabel) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeSessionConseil vierge = TSessionConseil::ArticleVierge(base);
  EXPECT_EQ(vierge.PlaceRelativeAZoZ, grille.PasParJour);
  EXPECT_EQ(vierge.DureeParJour, 2 * grille.PasParHeure);
  EXPECT_EQ(vierge.DureeParDefaut, grille.PasParHeure);
  EXPECT_EQ(vierge.DateFin, vierge.DateDebut + 7);
  EXPECT_EQ(vierge.PeriodeSessionConseil, defaut);

  const std::uint32_t s = Nouvelle("Conseils du premier trimestre");
  const TypeSessionConseil a = Lue(s);
  EXPECT_EQ(LireTexteCourt(&a.Libelle), "Conseils du premier ");
  EXPECT_EQ(a.DateFin, 45004);
  EXPECT_EQ(a.PlacesDansSession, 20);
  EXPECT_EQ(a.DureeParDefaut, grille.PasParHeure);
  EXPECT_EQ(a.PeriodeSessionConseil, defaut);

  EXPECT_EQ(Creer("CONSEILS DU PREMIER "), RefusSession(37, s));
  EXPECT_EQ(Creer("conseils du premier trimestre", 1), RefusSession(37, s));
  const std::uint32_t t = Nouvelle("Second");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(ModifierLibelleSessionConseil(base, t, "conseils du premier ", &r), r), RefusSession(4, t));
  EXPECT_EQ(TSessionConseil::Chercher(base, "SECOND"), t);

  TypeSessionConseil m = a;
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionConseil, "Sans periode");
  m.PeriodeSessionConseil = 0;
  EXPECT_EQ(CodesApresAppel(CreerSessionConseilSurModele(base, m, &r), r), RefusSession(91, 0));
  const std::uint32_t s1 = TPeriodeSessionConseil::Chercher(base, "Semestre 1");
  ASSERT_EQ(CodesApresAppel(SupprimerPeriodeSessionConseil(base, s1, true, &r), r), TTroisCodes{});
  m.PeriodeSessionConseil = s1;
  EXPECT_EQ(CodesApresAppel(CreerSessionConseilSurModele(base, m, &r), r), RefusSession(91, s1));
  // Without the default period a creation by fields has no period to take (the sessions moved
  // away first: the default period cannot go while sessions use it).
  const std::uint32_t t1 = TPeriodeSessionConseil::Chercher(base, "Trimestre 1");
  for (const std::uint32_t n : {s, t}) ASSERT_EQ(CodesApresAppel(ModifierPeriodeSessionConseil(base, n, t1, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(SupprimerPeriodeSessionConseil(base, defaut, true, &r), r), TTroisCodes{});
  EXPECT_EQ(Creer("Troisieme"), RefusSession(91, 0));
  EXPECT_EQ(Nombre(), 2u);
}

// The period order takes an existing period or none (11 for a missing one); the check gives a
// session without period the default period. Deleting a period moves its sessions to the
// default period; the default period cannot go while sessions use it, forced or not.
TEST_F(SessionsConseil, PeriodsOfSessions) {
  const std::uint32_t s = Nouvelle("Hiver");
  const std::uint32_t t2 = TPeriodeSessionConseil::Chercher(base, "Trimestre 2");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(ModifierPeriodeSessionConseil(base, s, 999, &r), r), RefusSession(11, 999));
  ASSERT_EQ(CodesApresAppel(ModifierPeriodeSessionConseil(base, s, t2, &r), r), TTroisCodes{});
  EXPECT_EQ(TSessionConseil::SessionsDePeriode(base, t2), std::vector<std::uint32_t>{s});

  ASSERT_EQ(CodesApresAppel(ModifierPeriodeSessionConseil(base, s, 0, &r), r), TTroisCodes{});
  TNetGenre* t = TSessionConseil::Table(base);
  const std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("NumeroPeriodeSessionConseil incorrect pour le SessionConseil"), std::string::npos) << texte;
  const std::string corrige = VerifierTableGenre(t, true);
  EXPECT_NE(corrige.find("Correction NumeroPeriodeSessionConseil pour le SessionConseil"), std::string::npos) << corrige;
  EXPECT_EQ(Lue(s).PeriodeSessionConseil, defaut);
  EXPECT_EQ(VerifierTableGenre(t, false), "");

  ASSERT_EQ(CodesApresAppel(ModifierPeriodeSessionConseil(base, s, t2, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(SupprimerPeriodeSessionConseil(base, t2, true, &r), r), TTroisCodes{});
  EXPECT_EQ(Lue(s).PeriodeSessionConseil, defaut);
  for (const bool forcer : {false, true}) {
    EXPECT_NE(CodesApresAppel(SupprimerPeriodeSessionConseil(base, defaut, forcer, &r), r), TTroisCodes{});
    EXPECT_TRUE(TPeriodeSessionConseil::Existe(base, defaut));
  }
  EXPECT_EQ(CodesApresAppel(SupprimerPeriodeSessionConseil(base, defaut, true, &r), r),
            (TTroisCodes{ModulePeriodeSessionConseil, 9, defaut}));
}

// Deleting a session takes its hours first; mode 1 checks and leaves everything; the hours of
// another session stay.
TEST_F(SessionsConseil, DeletionTakesTheSessionHours) {
  const std::uint32_t s = Nouvelle("Hiver"), autre = Nouvelle("Printemps");
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, s, 0, 0, 0.75, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, s, 1, 0, 0.76, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, autre, 0, 0, 0.75, &r), r), TTroisCodes{});
  TNetGenre* horaires = TableDuGenre(base, "HORAIRESESSION");
  ASSERT_NE(horaires, nullptr);
  ASSERT_EQ(horaires->NombreArticles(), 3u);
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, s, false, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(horaires->NombreArticles(), 3u);
  EXPECT_TRUE(TSessionConseil::Existe(base, s));
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, s, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TSessionConseil::Existe(base, s));
  EXPECT_EQ(horaires->NombreArticles(), 1u);
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, s, false, &r), r), RefusSession(3, s));
}

// The stored record: 88 bytes, the period as its ident; before 12, 80 bytes without the
// limit of councils held together (read as 0). The dump shows dates and counts.
TEST_F(SessionsConseil, StoredRecordAndOlderLayout) {
  const std::uint32_t s = Nouvelle("Hiver");
  TypeSessionConseil a = Lue(s);
  a.NbMaxConseils = 3;
  a.Reserve = 77;
  std::array<std::uint8_t, 88> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreSessionConseil, base, &a, reseau.data()));
  std::uint32_t ident = 0, nbMax = 0, reserve = 0;
  double fin = 0;
  std::memcpy(&ident, reseau.data() + 72, 4);
  std::memcpy(&reserve, reseau.data() + 76, 4);
  std::memcpy(&nbMax, reseau.data() + 80, 4);
  std::memcpy(&fin, reseau.data() + 40, 8);
  EXPECT_EQ(ident, TNetQo::IdentDeNumeroDe(TPeriodeSessionConseil::Table(base), defaut));
  EXPECT_EQ(reserve, 77u);
  EXPECT_EQ(nbMax, 3u);
  EXPECT_EQ(fin, 45004);
  EXPECT_EQ(reseau[4], 5);

  const TFormeAncienne* avant12 = FormePourEntete(GenreSessionConseil, TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0));
  ASSERT_NE(avant12, nullptr);
  EXPECT_EQ(avant12->TailleReseau, 80u);
  EXPECT_EQ(FormePourEntete(GenreSessionConseil, TVersionLogiciel::Nouvelle("ZOK", 12, 0, 0, 0)), nullptr);
  TypeSessionConseil relu;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreSessionConseil, *avant12, base, reseau.data(), &relu));
  EXPECT_EQ(relu.NbMaxConseils, 0);
  EXPECT_EQ(relu.Reserve, 77u);
  EXPECT_EQ(relu.PeriodeSessionConseil, defaut);
  // An unknown period ident fails the conversion.
  const std::uint32_t inconnu = 0x7FFF0000u;
  std::memcpy(reseau.data() + 72, &inconnu, 4);
  EXPECT_FALSE(ConvertirVersMemoire(GenreSessionConseil, base, reseau.data(), &relu));

  const std::string dump = DecrireArticle(TSessionConseil::Table(base), s, ~0ull, "", 0, 0, false);
  EXPECT_NE(dump.find("Libelle = 'Hiver';"), std::string::npos) << dump;
  EXPECT_NE(dump.find("PlacesDansSession = 20;"), std::string::npos) << dump;
  EXPECT_NE(dump.find("PeriodeSessionConseil = " + std::to_string(defaut) + ";"), std::string::npos) << dump;
}

}  // namespace
}  // namespace brevanor::test
