// Class councils: creation refused for a missing session or course and for a course that
// already holds a council; the date of a council from its session's open days and hours, a
// session over only after its last day; the conversions of teaching places into a session's
// places; the deletion taking the council's course, and the session's deletion taking its
// councils; the stored record and the layout before 14; the checks of a vanished session.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/councils/BaseConseilsEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/administration/Civilites.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

using ConseilsDeClasse = BaseConseilsEssai;

// A council starts extracted, in the default colour; a second council on its course answers
// 37 with the first; a missing session answers 58 and a missing course 30, each with its
// number; mode 1 creates nothing.
TEST_F(ConseilsDeClasse, CreationChecks) {
  const std::uint32_t cours = CoursConseil(), autre = CoursConseil();
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerConseilDeClasse(base, session, cours, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(TConseilDeClasse::Table(base)->NombreArticles(), 0u);
  const std::uint32_t c = Conseil(cours);
  TypeConseilDeClasse a;
  ASSERT_TRUE(TConseilDeClasse::Lire(base, c, a));
  EXPECT_EQ(a.EstExtrait, 1);
  EXPECT_EQ(a.CouleurConseil, CouleurConseilParDefaut);
  EXPECT_EQ(TConseilDeClasse::DuCours(base, cours), c);
  EXPECT_EQ(TConseilDeClasse::DuCours(base, autre), 0u);
  EXPECT_EQ(CodesApresAppel(CreerConseilDeClasse(base, session, cours, &r), r), RefusConseil(37, c));

  TypeConseilDeClasse m = TConseilDeClasse::ArticleVierge();
  m.Session = 999;
  m.Cours = autre;
  EXPECT_EQ(CodesApresAppel(CreerConseilDeClasseSurModele(base, m, &r), r), RefusConseil(58, 999));
  m.Session = session;
  m.Cours = 999;
  EXPECT_EQ(CodesApresAppel(CreerConseilDeClasseSurModele(base, m, &r), r), RefusConseil(30, 999));
  EXPECT_EQ(TConseilDeClasse::DeSession(base, session), std::vector<std::uint32_t>{c});

  ASSERT_EQ(CodesApresAppel(ModifierClotureNotesConseilDeClasse(base, c, vendredi + 20, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(ModifierCouleurConseilDeClasse(base, c, 0x00FF00, &r), r), TTroisCodes{});
  ASSERT_TRUE(TConseilDeClasse::Lire(base, c, a));
  EXPECT_EQ(a.ClotureNotes, vendredi + 20);
  EXPECT_EQ(a.CouleurConseil, 0x00FF00u);
  EXPECT_EQ(CodesApresAppel(ModifierCouleurConseilDeClasse(base, 999, 0, &r), r), RefusConseil(3, 999));
}

// A council's date is its session day (closed days skipped) plus the start of its step in the
// session's hours; not placed, it has none. A session is over only after its last day: a
// council placed later today is to come, one not placed stays to come until the session ends.
TEST_F(ConseilsDeClasse, DateAndPastCouncils) {
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, session, 1, HoraireDebutPlage, 17.0 / 24, &r), r),
            TTroisCodes{});
  const std::uint32_t place = CoursConseil(4 + 1), libre = CoursConseil();  // session day 1, step 1
  const std::uint32_t c = Conseil(place), n = Conseil(libre);
  const double lundi = vendredi + 3;
  EXPECT_DOUBLE_EQ(TConseilDeClasse::DateHeureConseil(base, c), lundi + 17.0 / 24);
  EXPECT_EQ(TConseilDeClasse::TexteDateConseil(base, c, "dd/mm/yyyy"), platform::FormaterDate("dd/mm/yyyy", lundi));
  EXPECT_EQ(TConseilDeClasse::DateHeureConseil(base, n), 0);
  EXPECT_EQ(TConseilDeClasse::TexteDateConseil(base, n, "dd/mm/yyyy"), "");

  Horloge(lundi + 16.0 / 24);
  EXPECT_FALSE(TConseilDeClasse::ConseilPasse(base, c)) << "later today";
  Horloge(lundi + 18.0 / 24);
  EXPECT_TRUE(TConseilDeClasse::ConseilPasse(base, c));
  Horloge(vendredi + 6 + 23.0 / 24);
  EXPECT_FALSE(TConseilDeClasse::ConseilPasse(base, n)) << "the session's last day";
  Horloge(vendredi + 7);
  EXPECT_TRUE(TConseilDeClasse::ConseilPasse(base, n));
  EXPECT_TRUE(TConseilDeClasse::ConseilPasse(base, 999));
}

// The councils of a class are those whose course has the class; those to come leave out the
// councils already held (a placed council whose start has passed).
TEST_F(ConseilsDeClasse, CouncilsOfAClass) {
  const std::uint32_t classe = AjouterRessource(GenreClasse), autre = AjouterRessource(GenreClasse);
  const std::uint32_t tenu = CoursConseil(4 + 1), libre = CoursConseil(), ailleurs = CoursConseil();
  (void)AjouterRelation(tenu, GenreClasse, classe);
  (void)AjouterRelation(libre, GenreClasse, classe);
  (void)AjouterRelation(ailleurs, GenreClasse, autre);
  const std::uint32_t a = Conseil(tenu), b = Conseil(libre);
  (void)Conseil(ailleurs);
  Horloge(vendredi + 3 + 0.99);
  EXPECT_EQ(TConseilDeClasse::ListerConseilsDeClasse(base, classe), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TConseilDeClasse::ConseilsAVenirDeClasse(base, classe), std::vector<std::uint32_t>{b});
  EXPECT_TRUE(TConseilDeClasse::ClasseAUnConseil(base, autre));
  EXPECT_FALSE(TConseilDeClasse::ClasseAUnConseil(base, AjouterRessource(GenreClasse)));
}

// A session's list: extracted councils first, then by sort value (written straight into the
// records, as the list does); a council's rank and the k-th. A placed council's start and end
// come from the session's hours; a council in failure is seen; the course's date of change.
TEST_F(ConseilsDeClasse, ListOrderTimesAndStates) {
  const std::uint32_t a = Conseil(CoursConseil()), b = Conseil(CoursConseil(4 + 1)), c = Conseil(CoursConseil());
  TNetGenre* t = TConseilDeClasse::Table(base);
  for (const auto& [n, extrait, tri] : {std::tuple{a, 0, 1}, std::tuple{b, 1, 5}, std::tuple{c, 1, 2}}) {
    TypeConseilDeClasse e;
    ASSERT_TRUE(TConseilDeClasse::Lire(base, n, e));
    e.EstExtrait = static_cast<std::uint8_t>(extrait);
    e.ValeurTri = tri;
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), n, &e));
  }
  EXPECT_EQ(TConseilDeClasse::OrdreDeSession(base, session), (std::vector<std::uint32_t>{c, b, a}));
  EXPECT_EQ(TConseilDeClasse::RangDansSession(base, b), 2u);
  EXPECT_EQ(TConseilDeClasse::KiemeDeSession(base, session, 3), a);
  EXPECT_EQ(TConseilDeClasse::KiemeDeSession(base, session, 4), 0u);

  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, session, 1, HoraireDebutPlage, 17.0 / 24, &r), r), TTroisCodes{});
  ASSERT_EQ(CodesApresAppel(CreerHoraireSession(base, session, 1, HoraireFinPlage, 17.5 / 24, &r), r), TTroisCodes{});
  EXPECT_EQ(TConseilDeClasse::TexteHeureDebut(base, b), "17:00");
  EXPECT_EQ(TConseilDeClasse::TexteHeureFin(base, b), "17:30");
  EXPECT_EQ(TConseilDeClasse::TexteHeureDebut(base, a), "") << "not placed";

  EXPECT_FALSE(TConseilDeClasse::ConseilEnEchecDansSession(base, session));
  Horloge(vendredi + 0.25);
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, TConseilDeClasse::CoursDe(base, c), EC_EnEchec, &r), r),
            TTroisCodes{});
  EXPECT_TRUE(TConseilDeClasse::ConseilEnEchecDansSession(base, session));
  EXPECT_TRUE(TConseilDeClasse::ModifieApres(base, c, vendredi));
  EXPECT_FALSE(TConseilDeClasse::ModifieApres(base, c, vendredi + 0.5));
}

// A session's open dates run from its first day to its last, closed days skipped; sessions
// outside or across a range of days are seen.
TEST_F(ConseilsDeClasse, OpenDatesAndSessionsAroundARange) {
  EXPECT_EQ(TSessionConseil::DatesOuvertes(base, session),
            (std::vector<double>{vendredi, vendredi + 3, vendredi + 4, vendredi + 5, vendredi + 6}));
  EXPECT_EQ(TSessionConseil::DatesOuvertes(base, 999), std::vector<double>{});
  EXPECT_FALSE(TSessionConseil::SessionHorsPlage(base, vendredi, vendredi + 6));
  EXPECT_TRUE(TSessionConseil::SessionHorsPlage(base, vendredi + 7, vendredi + 30));
  EXPECT_FALSE(TSessionConseil::SessionACheval(base, vendredi - 5, vendredi + 6));
  EXPECT_TRUE(TSessionConseil::SessionACheval(base, vendredi + 2, vendredi + 30));
  EXPECT_TRUE(TSessionConseil::SessionACheval(base, vendredi - 5, vendredi + 5));
}

// Teaching places become session places: the part before the session's first place is cut,
// the rest scaled by places per sequence over steps per sequence (durations rounded up) and
// held to the session's day. Session days count open days only.
TEST(ConseilsDeClassePlaces, ConversionsAndSessionDays) {
  struct TCas {
    std::uint32_t ParSequence, Pas, P, Q;
    std::optional<TPlacesSession> Attendu;
  };
  const TCas cas[] = {
      {2, 2, 18, 2, std::nullopt},                // wholly before the first place
      {2, 2, 19, 3, TPlacesSession{0, 2}},        // its start cut
      {2, 2, 21, 1, TPlacesSession{1, 1}},
      {2, 2, 22, 5, TPlacesSession{2, 2}},        // held to the day
      {2, 2, 24, 1, std::nullopt},                // past the day
      {4, 2, 21, 1, TPlacesSession{2, 2}},        // two places a step
      {1, 2, 21, 1, TPlacesSession{0, 1}},        // half a place rounded up
      {2, 0, 21, 1, std::nullopt},
  };
  for (const TCas& c : cas) {
    TypeSessionConseil s;
    s.PlaceRelativeAZoZ = 20;
    s.PlacesParSequence = c.ParSequence;
    s.DureeParJour = 4;
    EXPECT_EQ(ConvertirVersPlacesSession(s, c.Pas, c.P, c.Q), c.Attendu) << c.ParSequence << " " << c.P << " " << c.Q;
  }
  TGrilleSemaine g;  // Monday to Friday
  const double vendredi = platform::EncoderDate(2009, 3, 13);
  EXPECT_EQ(DateJourSession(g, vendredi, 0), vendredi);
  EXPECT_EQ(DateJourSession(g, vendredi, 1), vendredi + 3);
  EXPECT_EQ(DateJourSession(g, vendredi + 1, 0), vendredi + 3) << "from a closed Saturday";
  EXPECT_EQ(JourDeSession(g, vendredi, vendredi + 4), 2);
  EXPECT_EQ(JourDeSession(g, vendredi, vendredi + 1), -1);
  EXPECT_EQ(JourDeSession(g, vendredi, vendredi - 1), -1);
  g.JoursOuvres = {};
  EXPECT_EQ(DateJourSession(g, vendredi, 3), 0);
}

// A teaching course takes place in the session on its weekday in its weeks: Monday's course
// at step 3 for 2 steps falls on the session's second day, one step after its first place.
TEST_F(ConseilsDeClasse, TeachingCourseInTheSession) {
  TypeCours lundi = Modele(3, 2);
  ASSERT_EQ(JourOuvreNumero(grille, 0), 0u);
  const double date = vendredi + 3;
  ASSERT_TRUE(TConseilDeClasse::CoursALieuLeJour(base, session, date, lundi));
  EXPECT_EQ(TConseilDeClasse::PlaceDansSession(base, session, date, lundi),
            (TPlacesSession{4 + 1, 2}));
  EXPECT_FALSE(TConseilDeClasse::CoursALieuLeJour(base, session, date + 1, lundi)) << "a Tuesday";
  EXPECT_FALSE(TConseilDeClasse::CoursALieuLeJour(base, session, date + 7, lundi)) << "after the session";
  lundi.DomaineCours = {};
  EXPECT_FALSE(TConseilDeClasse::PlaceDansSession(base, session, date, lundi)) << "no week of the course";
}

// Deleting a council takes its course; mode 1 leaves both. Deleting the session takes its
// councils with their courses; mode 1 leaves all.
TEST_F(ConseilsDeClasse, DeletionsTakeTheCourses) {
  const std::uint32_t cours = CoursConseil(), autre = CoursConseil();
  const std::uint32_t c = Conseil(cours), d = Conseil(autre);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(SupprimerConseilDeClasse(base, c, false, &r, 1), r), TTroisCodes{});
  EXPECT_TRUE(TConseilDeClasse::Existe(base, c));
  EXPECT_TRUE(TCours::Existe(base, cours));
  EXPECT_EQ(CodesApresAppel(SupprimerConseilDeClasse(base, c, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TConseilDeClasse::Existe(base, c));
  EXPECT_FALSE(TCours::Existe(base, cours));
  EXPECT_EQ(CodesApresAppel(SupprimerConseilDeClasse(base, c, false, &r), r), RefusConseil(3, c));

  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, session, false, &r, 1), r), TTroisCodes{});
  EXPECT_TRUE(TConseilDeClasse::Existe(base, d));
  EXPECT_TRUE(TSessionConseil::Existe(base, session));
  EXPECT_EQ(CodesApresAppel(SupprimerSessionConseil(base, session, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TSessionConseil::Existe(base, session));
  EXPECT_FALSE(TConseilDeClasse::Existe(base, d));
  EXPECT_FALSE(TCours::Existe(base, autre));
}

// The stored record: 32 bytes, session and course as idents; the sort value and the
// extraction never travel. Before 14 the record is 40 bytes and reads them as 0.
// Deleting a president leaves the council courses he presided without president, written back
// through the timetable access, and deletes him.
class PresidentsCoursConseil : public BaseConseilsEssai {
 protected:
  void SetUp() override {
    InitialiserPresidentsConseil();
    BaseConseilsEssai::SetUp();
  }
};

TEST_F(PresidentsCoursConseil, DeletingAPresidentLeavesHisCouncilCoursesWithoutPresident) {
  TResultatParCode* r = nullptr;
  if (CiviliteVide(base) == 0) ASSERT_TRUE(CreerCiviliteSurModele(base, TypeCivilite{}, &r)) << TexteResultat(r);
  std::uint32_t president = 0;
  ASSERT_EQ(CodesApresAppel(CreerPresidentConseil(base, "Roux", &r, 0, &president), r), TTroisCodes{});
  ASSERT_NE(president, 0u);
  TypeCours c = Modele(PlaceConseilNonPlace, 1);
  c.StatutCours = SC_ConseilDeClasse;
  c.Etat = EC_NonPlace;
  c.PresidentConseil = president;
  const std::uint32_t cours = CreerCours(c), autre = CoursConseil();
  ASSERT_EQ(Lire(cours).PresidentConseil, president);
  ASSERT_TRUE(TPresidentsConseil::Table(base)->AllerA(president));
  ASSERT_EQ(CodesApresAppel(SupprimerPresidentConseilCourant(base, false, &r), r), TTroisCodes{});
  EXPECT_EQ(Lire(cours).PresidentConseil, 0u);
  EXPECT_EQ(Lire(cours).StatutCours, SC_ConseilDeClasse);
  EXPECT_NE(Lire(autre).IdentifiantCours, 0u);
  EXPECT_FALSE(TPresidentsConseil::Existe(base, president));
}

TEST_F(ConseilsDeClasse, StoredRecordAndOlderLayout) {
  const std::uint32_t cours = CoursConseil();
  TypeConseilDeClasse a = TConseilDeClasse::ArticleVierge();
  a.Session = session;
  a.Cours = cours;
  a.ClotureNotes = vendredi + 30;
  a.ValeurTri = 7;
  std::array<std::uint8_t, 40> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreConseilDeClasse, base, &a, reseau.data()));
  std::uint32_t identSession = 0, identCours = 0, couleur = 0;
  double cloture = 0;
  std::memcpy(&identSession, reseau.data() + 4, 4);
  std::memcpy(&identCours, reseau.data() + 8, 4);
  std::memcpy(&cloture, reseau.data() + 16, 8);
  std::memcpy(&couleur, reseau.data() + 24, 4);
  EXPECT_EQ(identSession, TNetQo::IdentDeNumeroDe(TSessionConseil::Table(base), session));
  EXPECT_EQ(identCours, TNetQo::IdentDeNumeroDe(TableCours(), cours));
  EXPECT_EQ(cloture, vendredi + 30);
  EXPECT_EQ(couleur, CouleurConseilParDefaut);
  EXPECT_TRUE(std::all_of(reseau.begin() + 28, reseau.end(), [](std::uint8_t o) { return o == 0; }));

  const TFormeAncienne* avant14 = FormePourEntete(GenreConseilDeClasse, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0));
  ASSERT_NE(avant14, nullptr);
  EXPECT_EQ(avant14->TailleReseau, 40u);
  EXPECT_EQ(FormePourEntete(GenreConseilDeClasse, TVersionLogiciel::Nouvelle("ZOK", 14, 0, 0, 0)), nullptr);
  TypeConseilDeClasse relu;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreConseilDeClasse, *avant14, base, reseau.data(), &relu));
  EXPECT_EQ(relu.Session, session);
  EXPECT_EQ(relu.Cours, cours);
  EXPECT_EQ(relu.ValeurTri, 0);
  EXPECT_EQ(relu.EstExtrait, 0);
  // An unknown session ident fails the conversion.
  const std::uint32_t inconnu = 0x7FFF0000u;
  std::memcpy(reseau.data() + 4, &inconnu, 4);
  EXPECT_FALSE(ConvertirVersMemoire(GenreConseilDeClasse, base, reseau.data(), &relu));
}

// A council whose session vanished is reported with its dump and deleted when correcting.
TEST_F(ConseilsDeClasse, CheckOfAVanishedSession) {
  const std::uint32_t cours = CoursConseil();
  const std::uint32_t c = Conseil(cours);
  const std::string dump = TConseilDeClasse::Decrire(base, c);
  EXPECT_NE(dump.find("Session = " + std::to_string(session) + ";"), std::string::npos) << dump;
  EXPECT_NE(dump.find("EstExtrait = True;"), std::string::npos) << dump;
  ASSERT_TRUE(TypeQo::Supprimer(TSessionConseil::Table(base)->Curseur(), session));
  TNetGenre* t = TConseilDeClasse::Table(base);
  const std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("NumeroSession incorrect pour le ConseilDeClasse"), std::string::npos) << texte;
  const std::string corrige = VerifierTableGenre(t, true);
  EXPECT_NE(corrige.find("Suppression du ConseilDeClasse"), std::string::npos) << corrige;
  EXPECT_FALSE(TConseilDeClasse::Existe(base, c));
}

}  // namespace
}  // namespace brevanor::test
