// Public holidays over the school year: Easter and the yearly list, the generation over a
// school year (every failure gathered), the holiday weeks, the week days lost, the lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Verification.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

double JfaDate(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class JoursFeriesAnneeEssai : public BaseGenresEssai {
 protected:
  void Poser(std::vector<std::pair<double, double>> plages) {
    for (auto [d, f] : plages) {
      TypeJourFerie j;
      j.DateDebut = d;
      j.DateFin = f;
      Ajouter(GenreJourFerie, &j);
    }
  }
  std::vector<std::pair<double, double>> Plages() {
    std::vector<std::pair<double, double>> p;
    for (const auto& [n, j] : JoursFeries(base)) p.emplace_back(j.DateDebut, j.DateFin);
    return p;
  }
};

// Arrangements under holidays: the ranges asked to remove, and whether removing works.
struct TFauxAmenagementsJfa : IAmenagementsJoursFeries {
  std::vector<std::pair<double, double>> Supprimes;
  bool ExistentEntre(double, double) override { return false; }
  bool SupprimerEntre(double d, double f) override {
    Supprimes.emplace_back(d, f);
    return true;
  }
};

TEST(JoursFeriesAnnee, PaquesEtListeDeLAnnee) {
  struct Cas {
    int annee, mois, jour;
  };
  // 2019: full moon on Thursday 18 April; 2025: full moon on Sunday 13 April, Easter a week on.
  for (Cas c : {Cas{2024, 3, 31}, Cas{2019, 4, 21}, Cas{2025, 4, 20}, Cas{2000, 4, 23}, Cas{2011, 4, 24},
                Cas{2008, 3, 23}})
    EXPECT_EQ(DimanchePaques(c.annee), JfaDate(c.annee, c.mois, c.jour)) << c.annee;
  const auto l = CalculerJoursFeriesDeLAnnee(2025);
  const std::array<double, 13> attendu{JfaDate(2025, 4, 20), JfaDate(2025, 4, 21), JfaDate(2025, 5, 29),
                                       JfaDate(2025, 6, 8),  JfaDate(2025, 6, 9),  JfaDate(2025, 1, 1),
                                       JfaDate(2025, 5, 1),  JfaDate(2025, 5, 8),  JfaDate(2025, 7, 14),
                                       JfaDate(2025, 8, 15), JfaDate(2025, 11, 1), JfaDate(2025, 11, 11),
                                       JfaDate(2025, 12, 25)};
  EXPECT_EQ(l, attendu);
}

TEST_F(JoursFeriesAnneeEssai, GenerationSurLAnneeScolaire) {
  TFauxAmenagementsJfa amenagements;
  ServicesJoursFeries(contexte, base->GetNumero()).Amenagements = &amenagements;
  Poser({{JfaDate(2024, 9, 10), JfaDate(2024, 9, 10)}});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(GenererJoursFeriesDeLAnneeScolaire(base, JfaDate(2024, 9, 1), JfaDate(2025, 7, 5), true, &r));
  EXPECT_EQ(r, nullptr);
  const std::vector<std::pair<double, double>> attendu{
      {JfaDate(2024, 11, 1), JfaDate(2024, 11, 1)},   {JfaDate(2024, 11, 11), JfaDate(2024, 11, 11)},
      {JfaDate(2024, 12, 25), JfaDate(2024, 12, 25)}, {JfaDate(2025, 1, 1), JfaDate(2025, 1, 1)},
      {JfaDate(2025, 4, 20), JfaDate(2025, 4, 21)},   {JfaDate(2025, 5, 1), JfaDate(2025, 5, 1)},
      {JfaDate(2025, 5, 8), JfaDate(2025, 5, 8)},     {JfaDate(2025, 5, 29), JfaDate(2025, 5, 29)},
      {JfaDate(2025, 6, 8), JfaDate(2025, 6, 9)}};
  EXPECT_EQ(Plages(), attendu);  // the holiday of 10 September deleted first
  EXPECT_EQ(amenagements.Supprimes.size(), 11u);  // one removal per day created
  ServicesJoursFeries(contexte, base->GetNumero()).Amenagements = nullptr;

  // The last date itself is not examined: a year ending on 14 July does not get it.
  ASSERT_TRUE(GenererJoursFeriesDeLAnneeScolaire(base, JfaDate(2025, 7, 1), JfaDate(2025, 7, 14), true, nullptr));
  EXPECT_TRUE(Plages().empty());
  // Reversed and absurd ranges: nothing created; the absurd one fails.
  EXPECT_TRUE(GenererJoursFeriesDeLAnneeScolaire(base, JfaDate(2025, 7, 14), JfaDate(2025, 7, 1), false, nullptr));
  for (auto [d, f] : {std::pair{0.0, 1.0e9}, std::pair{0.0, std::numeric_limits<double>::infinity()},
                      std::pair{std::numeric_limits<double>::quiet_NaN(), 10.0}}) {
    EXPECT_FALSE(GenererJoursFeriesDeLAnneeScolaire(base, d, f, false, &r));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCode(), ModuleJourFerie);
    Liberer(r);
  }
  EXPECT_TRUE(Plages().empty());
}

// Each failed creation is reported, not only the last one (a later success does not hide it).
TEST_F(JoursFeriesAnneeEssai, GenerationRassembleChaqueEchec) {
  // 1 November and 25 December are already there with a reversed (corrupt) end: a holiday
  // already starts on those days (37); 11 November and 1 January are created after them.
  Poser({{JfaDate(2024, 11, 1), JfaDate(2024, 10, 1)}, {JfaDate(2024, 12, 25), JfaDate(2024, 12, 1)}});
  TResultatParCode* r = nullptr;
  const bool ok = GenererJoursFeriesDeLAnneeScolaire(base, JfaDate(2024, 10, 15), JfaDate(2025, 1, 5), false, &r);
  EXPECT_FALSE(ok);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModuleJourFerie);
  EXPECT_EQ(r->GetCodeSecondaire(), 5u);
  EXPECT_EQ(r->NombreResultats(), 2) << TexteResultat(r);
  Liberer(r);
  EXPECT_TRUE(EstJourFerie(base, JfaDate(2024, 11, 11)));
  EXPECT_TRUE(EstJourFerie(base, JfaDate(2025, 1, 1)));
}

TEST_F(JoursFeriesAnneeEssai, RecherchesEtJoursDeSemaine) {
  EXPECT_EQ(NombreJoursFeries(base), 0u);
  EXPECT_FALSE(ExisteJourFerieHorsAnnee(base, 0, 1000));
  EXPECT_FALSE(ChercherJourFerieContenantDate(base, 10));
  EXPECT_EQ(NombreJoursDeSemaineFeries(base, 0, 0, 1e6), 0);
  // Monday 23 December 2024 to Friday 3 January 2025; 1 to 3 May 2025.
  Poser({{JfaDate(2024, 12, 23), JfaDate(2025, 1, 3)}, {JfaDate(2025, 5, 1), JfaDate(2025, 5, 3)}});
  EXPECT_EQ(NombreJoursFeries(base), 2u);
  const std::uint32_t noel = JoursFeries(base)[0].first;
  EXPECT_EQ(NumeroJourFerieContenantDate(base, JfaDate(2024, 12, 23)), noel);
  EXPECT_EQ(NumeroJourFerieContenantDate(base, JfaDate(2025, 1, 3)), noel);
  EXPECT_EQ(NumeroJourFerieContenantDate(base, JfaDate(2025, 1, 4)), 0u);
  EXPECT_TRUE(ChercherJourFerieContenantDate(base, JfaDate(2024, 12, 31)));
  EXPECT_TRUE(ChercherJourFerieParDateDebut(base, JfaDate(2025, 5, 1)));
  EXPECT_FALSE(ChercherJourFerieParDateDebut(base, JfaDate(2025, 5, 2)));

  const double an0 = JfaDate(2024, 9, 1), an1 = JfaDate(2025, 7, 5);
  struct Cas {
    int jour;
    double debut, fin;
    int attendu;
  };
  for (Cas c : {Cas{0, an0, an1, 2},                                  // Mondays 23 and 30 December
                Cas{4, an0, an1, 3},                                  // Fridays 27 Dec, 3 Jan, 2 May
                Cas{5, an0, an1, 2},                                  // Saturdays 28 December, 3 May
                Cas{0, JfaDate(2024, 12, 24), an1, 1},                // cut: Monday 30 only
                Cas{0, an1, an0, 0},                                  // reversed range
                Cas{3, JfaDate(2025, 2, 1), JfaDate(2025, 3, 1), 0}})  // no overlap
    EXPECT_EQ(NombreJoursDeSemaineFeries(base, c.jour, c.debut, c.fin), c.attendu) << c.jour;
  EXPECT_FALSE(ExisteJourFerieHorsAnnee(base, an0, an1));
  EXPECT_TRUE(ExisteJourFerieHorsAnnee(base, JfaDate(2025, 1, 1), an1));
  EXPECT_TRUE(ExisteJourFerieHorsAnnee(base, an0, JfaDate(2025, 5, 2)));
}

TEST(JoursFeriesAnnee, SemainesFeriees) {
  // A year starting on Monday 2 September 2024, weeks from Monday, Monday to Friday open.
  TAnneeFeriee an;
  an.Premier = JfaDate(2024, 9, 2);
  an.Dernier = an.Premier + 7 * 52 - 1;
  const double lundi = JfaDate(2024, 10, 7);  // week 6
  auto jf = [](double d, double f) {
    TypeJourFerie j;
    j.DateDebut = d;
    j.DateFin = f;
    return j;
  };
  auto semaines = [&](std::vector<TypeJourFerie> v, const TAnneeFeriee& a) {
    return TMethodesDomaine::EnTexte(SemainesFeriees(v, a), 52);
  };
  EXPECT_EQ(semaines({jf(lundi, lundi + 4)}, an), "[6]");
  EXPECT_EQ(semaines({jf(lundi + 1, lundi + 4)}, an), "[]");
  // A whole fortnight, and a holiday over a week-end reaching into the week only by Monday.
  EXPECT_EQ(semaines({jf(lundi, lundi + 13)}, an), "[6..7]");
  EXPECT_EQ(semaines({jf(lundi - 2, lundi)}, an), "[]");
  // Monday-Tuesday and Thursday-Friday: a holiday week only when Wednesday is closed.
  EXPECT_EQ(semaines({jf(lundi, lundi + 1), jf(lundi + 3, lundi + 4)}, an), "[]");
  TAnneeFeriee sansMercredi = an;
  sansMercredi.Ouverts[2] = false;
  EXPECT_EQ(semaines({jf(lundi, lundi + 1), jf(lundi + 3, lundi + 4)}, sansMercredi), "[6]");
  // A 45-week year gets weeks 46 to 52.
  TAnneeFeriee courte = an;
  courte.Dernier = an.Premier + 7 * 45 - 1;
  EXPECT_EQ(semaines({}, courte), "[46..52]");
  // Stored dates of any value: bounded walks, no week outside 1..52 from them.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(semaines({jf(-1.0e300, 1.0e300), jf(-inf, inf), jf(std::nan(""), 5)}, an), "[]");
  EXPECT_EQ(semaines({jf(an.Premier - 1.0e6, an.Premier + 1.0e6)}, an), "[1..52]");
  // A grid without open day: no holiday week from the holidays.
  TAnneeFeriee ferme = an;
  ferme.Ouverts.fill(false);
  EXPECT_EQ(semaines({jf(lundi, lundi + 4)}, ferme), "[]");
}

}  // namespace

namespace {

// A school year from Monday 2 September 2024 in the base's settings.
class JoursFeriesBaseEssai : public JoursFeriesAnneeEssai {
 protected:
  void SetUp() override {
    JoursFeriesAnneeEssai::SetUp();
    base->Infos().DatesHeures[0] = premier;
    base->Infos().DatesHeures[1] = premier + 7 * 45 - 1;
  }
  std::string Verifier() {
    auto o = CreerPossede<TOptionsVerification>(
        OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
    TErreur* e = TableJoursFeries(base)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  const double premier = JfaDate(2024, 9, 2);
};

struct TAmenagementsScriptes : IAmenagementsJoursFeries {
  std::vector<std::pair<double, double>> Sous;  // ranges holding arrangements
  bool Tenaces = false;                         // removing them fails
  bool ExistentEntre(double d, double f) override {
    for (auto [a, b] : Sous)
      if (!(b < d || a > f)) return true;
    return false;
  }
  bool SupprimerEntre(double d, double f) override {
    if (Tenaces) return false;
    std::erase_if(Sous, [&](auto p) { return !(p.second < d || p.first > f); });
    return true;
  }
};

TEST_F(JoursFeriesBaseEssai, AnneeDesParametresDeLaBase) {
  ASSERT_TRUE(GenererJoursFeriesDeLAnneeScolaire(base, false, nullptr));
  EXPECT_TRUE(EstJourFerie(base, JfaDate(2024, 11, 11)));
  EXPECT_FALSE(EstJourFerie(base, JfaDate(2025, 7, 14)));
  // Holiday weeks: 1 November is a Friday (no week), Christmas week not whole; weeks 46 on.
  Poser({{JfaDate(2024, 12, 23), JfaDate(2025, 1, 3)}});
  EXPECT_EQ(TMethodesDomaine::EnTexte(SemainesFeriees(base), 52), "[17..18,46..52]");
  // A course on Mondays at step 0: 11 November (week 11), 23 and 30 December (weeks 17, 18),
  // Easter Monday 21 April (week 34), Whit Monday 9 June (week 41).
  std::map<std::uint32_t, TypeDomaineHebdomadaire> parJour;
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 45);
  EXPECT_TRUE(JoursFeriesSousOccupation(base, 0, semaines));
  EXPECT_TRUE(JoursFeriesSousOccupation(base, 0, semaines, &parJour));
  std::vector<std::string> textes;
  for (const auto& [n, d] : parJour) textes.push_back(TMethodesDomaine::EnTexte(d, 52));
  std::sort(textes.begin(), textes.end());
  EXPECT_EQ(textes, (std::vector<std::string>{"[11]", "[17..18]", "[34]", "[41]"}));
  EXPECT_FALSE(JoursFeriesSousOccupation(base, 0, TypeDomaineHebdomadaire::Intervalle(1, 9)));
}

TEST_F(JoursFeriesBaseEssai, VerificationDesJoursFeries) {
  TAmenagementsScriptes amenagements;
  ServicesJoursFeries(contexte, base->GetNumero()).Amenagements = &amenagements;
  Poser({{premier + 10, premier + 10},      // fine
         {premier + 365, premier + 365},    // starts 365 days after the first date
         {premier + 20, premier + 400},     // ends outside the year
         {premier + 40, premier + 30},      // reversed
         {premier + 50, premier + 52},      // arrangements under it, removed
         {premier + 60, premier + 60}});    // arrangements under it, removed
  amenagements.Sous = {{premier + 51, premier + 51}, {premier + 60, premier + 60}};
  const std::string texte = Verifier();
  for (const char* m : {"DateDebut incorrect pour le JourFerie ", "DateFin incorrect pour le JourFerie ",
                        "DateDebut > DateFin incorrect pour le JourFerie ",
                        "Amenagements à la semaine sous le jour férié "})
    EXPECT_NE(texte.find(m), std::string::npos) << m << "\n" << texte;
  std::vector<double> debuts;
  for (const auto& [d, f] : Plages()) debuts.push_back(d - premier);
  // 60 stays only when its arrangements could be removed: here they were (both ranges).
  EXPECT_EQ(debuts, (std::vector<double>{10, 50, 60}));
  EXPECT_TRUE(amenagements.Sous.empty());
  // Arrangements that cannot be removed: the holiday goes.
  amenagements.Sous = {{premier + 60, premier + 60}};
  amenagements.Tenaces = true;
  EXPECT_NE(Verifier().find("Amenagements"), std::string::npos);
  debuts.clear();
  for (const auto& [d, f] : Plages()) debuts.push_back(d - premier);
  EXPECT_EQ(debuts, (std::vector<double>{10, 50}));
  ServicesJoursFeries(contexte, base->GetNumero()).Amenagements = nullptr;
}

}  // namespace

namespace {

// Holidays and periods of another base: the same start (the same weeks and name) is found
// again, the others are created; a merge of kind 1 leaves the holidays alone.
TEST_F(JoursFeriesAnneeEssai, FusionDesJoursFeriesEtDesPeriodes) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const auto ajouterDans = [&](const TGenreTable& g, void* article) { return AjouterDans(autre, g, article); };
  for (auto [d, f] : {std::pair{10.0, 10.0}, std::pair{11.0, 12.0}, std::pair{20.0, 20.0}}) {
    TypeJourFerie j;
    j.DateDebut = d;
    j.DateFin = f;
    ajouterDans(GenreJourFerie, &j);
  }
  std::vector<std::uint32_t> periodesSource;
  for (const char* nom : {"T1", "T2"}) {
    TypePeriode p = InitialiserPeriode();
    EcrireTexteCourt(&p.Libelle, 25, nom);
    p.DomainePeriode = TypeDomaineHebdomadaire::Intervalle(1, 12);
    periodesSource.push_back(ajouterDans(GenrePeriode, &p));
  }
  Poser({{10, 10}});
  ASSERT_TRUE(CreerPeriode(base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 12)));
  auto fusionner = [&](std::uint8_t genre) {
    auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = genre;
    for (const TGenreTable* g : {&GenreJourFerie, &GenrePeriode})
      (void)TCustomNetTable::Fusionner(Table(*g), TableDuGenre(autre, g->Nom), parametres.get());
    TResultat* r = nullptr;
    parametres->TransfererResultat(r);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    // Each source period, found again or copied, is recorded in the merge's correspondences.
    for (const std::uint32_t source : periodesSource) {
      std::uint32_t n = source;
      EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TableDuGenre(autre, GenrePeriode.Nom)));
      EXPECT_TRUE(TPeriode::Existe(base, n));
    }
  };
  fusionner(1);
  EXPECT_EQ(Plages(), (std::vector<std::pair<double, double>>{{10, 10}}));
  EXPECT_EQ(TPeriode::Nombre(base), 2u);
  fusionner(3);
  // 11-12 touches 10: the creation joins them.
  EXPECT_EQ(Plages(), (std::vector<std::pair<double, double>>{{10, 12}, {20, 20}}));
  EXPECT_EQ(TPeriode::Nombre(base), 2u);

  // Two bases of two periods each that differ: a chosen base's merge (kind 1) is refused,
  // with the reason shown.
  ASSERT_TRUE(TablePeriodes(base)->AllerA(TPeriode::Periodes(base, 5)[1].first));  // "T2"
  TResultatParCode* rm = nullptr;
  TOrdreDBReseauModal* renommer = OrdrePeriode(base, "TOrdreModifierLibellePeriode", 0);
  renommer->SetChaine(0, "T3");
  ASSERT_TRUE(ExecuterOrdreGenre(renommer, &rm)) << TexteResultat(rm);
  std::vector<std::string> messages;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& t, std::uint8_t, std::uint8_t) {
    messages.push_back(t);
    return 1;
  };
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  TResultat* refus = TCustomNetTable::Fusionner(Table(GenrePeriode), TableDuGenre(autre, "PERIODE"), parametres.get());
  ASSERT_NE(refus, nullptr);
  EXPECT_EQ(refus->Message(), "Les périodes des deux bases ne sont pas identiques.");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Fusion impossible"), std::string::npos);
  Liberer(refus);
  EXPECT_EQ(TPeriode::Nombre(base), 2u);
  DialoguesDonnees(contexte).AfficherMessage = nullptr;
  Liberer(autre);
}

}  // namespace
