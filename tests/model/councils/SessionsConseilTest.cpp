// Council sessions: the record a creation starts from, a period required and labels unique
// whatever their case, the period order and the check that gives a session without period the
// default period, the deletion that takes the session's hours first (mode 1 leaving all), the
// periods' deletion moving sessions, the stored record and the layout before 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <cstring>
#include <string>

#include "core/objects/Version.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetDonnee.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"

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

// A merge's free label: each relabelling works on the label made before it (L, L_2, L_2_3),
// cuts it to 17 characters first, and the search gives up after 98 relabellings.
TEST(LibelleLibreFusion, RelabelsFromTheLabelBeforeAndStopsAfter98) {
  const auto libre = [](const std::string& l, const std::set<std::string>& pris) {
    return LibelleLibreFusion(l, LargeurLibelleSessionConseil, [&](const std::string& x) { return pris.contains(x); });
  };
  EXPECT_EQ(libre("L", {}), "L");
  EXPECT_EQ(libre("L", {"L", "L_2"}), "L_2_3");
  EXPECT_EQ(libre("ABCDEFGHIJKLMNOPQRST", {"ABCDEFGHIJKLMNOPQRST"}), "ABCDEFGHIJKLMNOPQ_2");
  std::set<std::string> chaine;
  std::string l = "M";
  for (int essai = 2; essai <= 100; ++essai) {
    chaine.insert(l);
    l = l.substr(0, std::min<std::size_t>(l.size(), 17)) + "_" + std::to_string(essai);
  }
  ASSERT_EQ(chaine.size(), 99u);
  EXPECT_EQ(libre("M", chaine), "") << "98 relabellings, all taken";
  std::set<std::string> presque = chaine;
  const std::string dernier = *std::find_if(chaine.begin(), chaine.end(), [](const std::string& x) {
    return x.size() >= 3 && x.compare(x.size() - 3, 3, "_99") == 0;
  });
  presque.erase(dernier);
  EXPECT_EQ(libre("M", presque), dernier);
}

// The sessions of another base are copied, never matched to a session here: under a free
// label, their period translated, only the chosen ones when a merge of a chosen base chose,
// their dates within this base's school year and on its open days, their counts of days and
// places computed again; a conversion fits their grid to this base's and lists the sessions it
// had to adjust, their day's start moved by its shift of sequences.
class SessionsConseilFusion : public SessionsConseil {
 protected:
  void SetUp() override {
    SessionsConseil::SetUp();
    source = BaseSourceFusion(contexte, reglages.Dossier());
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(source, &r));
    grille = GrilleDeBase(base);
    ASSERT_TRUE(grille.JourOuvre(0) && !grille.JourOuvre(5) && !grille.JourOuvre(6));
    samedi = std::floor(grille.DebutAnnee) + 7;
    while (platform::JourDeLaSemaine(samedi) != 7) samedi += 1;
  }
  void TearDown() override {
    Liberer(source);
    SessionsConseil::TearDown();
  }
  std::uint32_t DansSource(const std::string& libelle, TypeSessionConseil s) {
    EcrireTexteCourt(&s.Libelle, LargeurLibelleSessionConseil, libelle);
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerSessionConseilSurModele(source, s, &r, 0, &n)) << TexteResultat(r);
    return n;
  }
  TypeSessionConseil Modele(double debut, double fin) {
    TypeSessionConseil s = TSessionConseil::ArticleVierge(source);
    s.DateDebut = debut;
    s.DateFin = fin;
    s.PlaceRelativeAZoZ = 2;
    s.PlacesParSequence = 2;
    s.DureeParJour = 4;
    return s;
  }
  void Fusionner(std::uint8_t genre, TOptionsFusion* options = nullptr) {
    auto parametres = CreerPossede<TNetParametresFusion>(0, options);
    parametres->SetBaseSource(source);
    parametres->SetBaseDestination(base);
    parametres->Genre = genre;
    parametres->GenreDemande = genre;
    for (const TGenreTable* g : {&GenrePeriodeSessionConseil, &GenreSessionConseil}) {
      TResultat* e = TCustomNetTable::Fusionner(TableDuGenre(base, g->Nom), TableDuGenre(source, g->Nom), parametres.get());
      EXPECT_EQ(e, nullptr) << TexteResultat(e);
      Liberer(e);
    }
  }
  TypeSessionConseil Copie(const std::string& libelle) {
    const std::uint32_t n = TSessionConseil::Chercher(base, libelle);
    EXPECT_NE(n, 0u) << libelle;
    return Lue(n);
  }
  TNetBase* source = nullptr;
  TGrilleSemaine grille;
  double samedi = 0;
};

TEST_F(SessionsConseilFusion, SessionsAreCopiedUnderAFreeLabelOnThisBasesDays) {
  (void)Nouvelle("L");
  (void)Nouvelle("L_2");
  (void)Nouvelle("ABCDEFGHIJKLMNOPQRST");
  (void)DansSource("L", Modele(samedi, samedi + 4));
  (void)DansSource("ABCDEFGHIJKLMNOPQRST", Modele(samedi + 2, samedi + 2));
  (void)DansSource("Ecartee", Modele(samedi + 2, samedi + 3));
  const std::uint32_t choisie = DansSource("Choisie", Modele(samedi + 2, samedi + 3));
  const std::uint32_t avant = Nombre();
  TOptionsFusion options;
  options.SessionsConseilsChoisies = true;
  options.SessionsConseils = {choisie};
  Fusionner(1, &options);
  EXPECT_EQ(Nombre(), avant + 1) << "only the chosen session";
  EXPECT_EQ(TSessionConseil::Chercher(base, "Ecartee"), 0u);
  Fusionner(1);
  EXPECT_EQ(Nombre(), avant + 5) << "every session, the chosen one copied again";
  EXPECT_NE(TSessionConseil::Chercher(base, "Ecartee"), 0u);
  EXPECT_NE(TSessionConseil::Chercher(base, "Choisie_2"), 0u);
  // From Saturday to Wednesday: Monday to Wednesday.
  const TypeSessionConseil l = Copie("L_2_3");
  EXPECT_EQ(l.DateDebut, samedi + 2);
  EXPECT_EQ(l.DateFin, samedi + 4);
  EXPECT_EQ(l.JoursDansSession, 3);
  EXPECT_EQ(l.PlacesDansSession, 12);
  EXPECT_EQ(l.PeriodeSessionConseil, defaut);
  EXPECT_EQ(Copie("ABCDEFGHIJKLMNOPQ_2").JoursDansSession, 1);
  EXPECT_EQ(Copie("L").DateDebut, 45000) << "the session here is left alone";
}

TEST_F(SessionsConseilFusion, AConversionFitsTheGridAndListsTheAdjustedSessions) {
  ASSERT_EQ(grille.PasParHeure, 2u);
  ASSERT_EQ(std::lround(grille.LongueurHeure * 1440), 60);
  TypeSessionConseil sept = Modele(samedi + 2, samedi + 3);
  sept.PlacesParSequence = 7;  // places of 60 / 7 minutes: 6 places of 10 minutes are the nearest
  sept.DureeParDefaut = 3;
  sept.PlaceRelativeAZoZ = 4;
  TypeSessionConseil unPas = sept;
  unPas.DureeParDefaut = 1;  // under one new place: one place
  TypeSessionConseil deux = Modele(samedi + 2, samedi + 3);
  deux.PlaceRelativeAZoZ = grille.PasParJour;
  (void)DansSource("Sept", sept);
  (void)DansSource("UnPas", unPas);
  (void)DansSource("Deux", deux);
  TOptionsFusion options;
  options.DecalageDebut = -1;
  Fusionner(3, &options);
  const TypeSessionConseil s = Copie("Sept"), u = Copie("UnPas"), d = Copie("Deux");
  EXPECT_EQ(s.PlacesParSequence, 6u);
  EXPECT_EQ(s.DureeParDefaut, 2u);
  EXPECT_EQ(u.DureeParDefaut, 1u);
  EXPECT_EQ(s.PlaceRelativeAZoZ, 2u) << "two sequences, one taken off";
  EXPECT_EQ(d.PlacesParSequence, 2u);
  EXPECT_EQ(d.PlaceRelativeAZoZ, grille.PasParJour - grille.PasParHeure);
  std::vector<std::uint32_t> ajustees{TSessionConseil::Chercher(base, "Sept"), TSessionConseil::Chercher(base, "UnPas")};
  std::sort(ajustees.begin(), ajustees.end());
  EXPECT_EQ(options.SessionsConseils, ajustees);

  TOptionsFusion tard;
  tard.DecalageDebut = 3;
  (void)DansSource("Tard", deux);
  Fusionner(3, &tard);
  EXPECT_EQ(Copie("Tard").PlaceRelativeAZoZ, grille.PasParJour + grille.PasParHeure) << "past the day";
  TOptionsFusion tot;
  tot.DecalageDebut = -20;
  (void)DansSource("Tot", deux);
  Fusionner(3, &tot);
  EXPECT_EQ(Copie("Tot").PlaceRelativeAZoZ, 0u);
  EXPECT_TRUE(std::binary_search(tot.SessionsConseils.begin(), tot.SessionsConseils.end(),
                                 TSessionConseil::Chercher(base, "Tot")))
      << "a start brought back to 0 is adjusted";
}

}  // namespace
}  // namespace brevanor::test
