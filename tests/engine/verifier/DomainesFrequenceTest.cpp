// Week types and frequency domains: which courses count and how their hours add up, the
// grid of places refused to every course, the failure a domain fills, and the zone set's
// check of a domain with its passes and the withdrawal of a failure the spare capacity covers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "containers/Tas.h"
#include "engine/verifier/DomainesFrequence.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

using namespace brevanor;

namespace {

// A resource of the verifier with its courses, week types, limits and the places each course
// refuses.
class TRessourceDomainesEssai : public TVRessourceDomaines {
 public:
  explicit TRessourceDomainesEssai(TVerificateur* v) : TVRessourceDomaines(v, genrev::Professeurs) {}
  // The two pools let CreerElement file courses and week types under this resource. A kind
  // answered with nullptr has no list here.
  TVPool* ListeDuGenre(std::int32_t genre) override {
    if (genre == genrev::Cours) return &Cours;
    if (genre == genrev::TypesDomaine) return &Types;
    return nullptr;
  }
  // A limit is active once its pair of diagnostic and sub-index stands in Limites; otherwise
  // valeur keeps what the caller put there. The tests below leave the map empty, so the resource
  // brings no limit of its own to the checks.
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override {
    auto it = Limites.find({diagnostic, sousIndice});
    active = it != Limites.end();
    if (active) valeur = it->second;
    return true;
  }
  bool CoursConcerne(const TVCoursZonal& c) const override { return Exclus.count(c.Numero) == 0; }
  bool AUneFrequence() const override { return Cours.Nombre() > 0; }
  std::uint32_t Capacite() const override { return CapaciteR; }
  void OccupationAnnuelle(const TypeDomaineHebdomadaire&, TypeZOKRessource& semaine) override {
    // Both rows are sized and zeroed first, because the occupied places are then written into them
    // by index.
    for (auto& t : semaine) t.assign(NombrePlacesSemaine(), 0);
    for (std::uint32_t p : Occupees) semaine[0][p] = semaine[1][p] = 7 | CaseDispoGenre1;
  }
  void SemaineIndisponibilitesCours(const TVCoursZonal& c, const TypeDomaineHebdomadaire&,
                                    TypeZOKRessource& semaine) override {
    // Row 0 alone is written, by index, so the caller has to pass a grid that already has its
    // size. Even and odd places get different flags, which lets a test show that either one
    // amounts to a refusal. A course without an entry in Refus refuses nothing, as the lookup
    // creates an empty vector.
    for (std::uint32_t p : Refus[c.Numero]) semaine[0][p] = p % 2 == 0 ? CaseDispoGenre0 : CaseDispoGenre2;
  }
  void PreparerListeCours(TVListe&) override {}
  void AjouterOccupationLiee(TypeZOKRessource&, const TypeDomaineHebdomadaire&) override {}
  void RegrouperCoursMemePere(TVListe&, TVListe&) override {}
  // The heaviest part only.
  std::uint32_t MeilleurCumulPartiesLiees(TTas& tas, std::vector<std::uint32_t>& parties) override {
    // An empty heap adds no hours and leaves parties as it was.
    if (!tas.NonVide()) return 0;
    // The priority is read before Extraire, which takes the top entry off the heap.
    const std::int32_t total = tas.PrioriteSommet();
    parties.push_back(tas.Extraire());
    return static_cast<std::uint32_t>(total);
  }
  // 77 is a mark: a test that finds it in a failure knows that the resource was asked to complete
  // the record.
  void RemplirEchec(TVEchec& echec) override { echec.Numero = 77; }
  bool TauxOccupationAcceptable() const override { return TauxAcceptable; }

  // Frequency 0 stands for week A and 2 for every week. The pool holds the course; the pointer
  // returned lets a test set Semaines or PartieClasse before the domain is filled.
  TVCoursZonal* Ajouter(std::uint32_t numero, std::uint8_t frequence, std::uint32_t duree, std::uint32_t multiplicite = 1) {
    TVCoursZonal* c = CreerElement<TVCoursZonal>(this, frequence, duree, multiplicite);
    c->Numero = numero;
    return c;
  }

  TVPool Cours, Types;
  std::map<std::pair<std::uint32_t, std::int32_t>, std::uint32_t> Limites;
  std::set<std::uint32_t> Exclus;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Refus;
  std::vector<std::uint32_t> Occupees;
  std::uint32_t CapaciteR = 1;
  // While this is true, a failure covered by the spare capacity may be withdrawn; set to false, it
  // makes the failure stand.
  bool TauxAcceptable = true;
};

// Five days of 16 steps (mornings 9, afternoons 7), ten worked half-days.
struct TDomainesEssai {
  TVerificateur Verif{1};
  TRessourceDomainesEssai* Ressource;
  TVTypeDomaine* Type;
  TDomainesEssai() {
    TGrilleZones g;
    g.PasParJour = 16;
    g.DebutPause = 8;
    g.FinPause = 10;
    g.NombreJours = 5;
    TParametresVerificateur p;
    p.DemiJourneesTravaillees = 10;
    p.JourneesTravaillees = 5;
    p.GrilleMoteur.Dimensions.PlacesParJour = 16;
    // 80 is 5 days of 16 places and has to agree with the grid g, from which the zones are built.
    p.GrilleMoteur.Dimensions.NombrePlaces = 80;
    Verif.FixerParametres(p);
    Verif.ConstruireZones(g);
    Ressource = CreerElement<TRessourceDomainesEssai>(&Verif);
    // Weeks 1 to 20 bound the domain: a course placed in weeks 30 to 40 shares none of them and is
    // left out.
    Type = CreerElement<TVTypeDomaine>(Ressource, TypeDomaineHebdomadaire::Intervalle(1, 20));
  }
  // Courses have to be added before this call, since CreerDomaines answers false and makes no
  // domain when the resource has none.
  TVTypeFrequenceDomaine* Domaine() {
    EXPECT_TRUE(Type->CreerDomaines());
    auto* d = static_cast<TVTypeFrequenceDomaine*>(Type->ElementDuGenre(genrev::FrequencesDomaine, 0));
    EXPECT_NE(nullptr, d);
    return d;
  }
};

// A set drops order and repeats, so the tests compare which courses are listed and not how often
// or in what order.
std::set<std::uint32_t> domainesNumeros(const TVListe& l) {
  std::set<std::uint32_t> n;
  for (std::int32_t i = 0; i < l.Nombre(); ++i) n.insert(static_cast<const TVCoursZonal*>(l.Element(i))->Numero);
  return n;
}

TEST(DomainesFrequenceVerificateur, OnlyCoursesThatCountAreListedAndEveryWeekHoursCountTwice) {
  TDomainesEssai e;
  e.Ressource->Ajouter(1, 2, 2);
  e.Ressource->Ajouter(2, 0, 1);
  e.Ressource->Ajouter(3, 1, 0);                                           // no duration
  e.Ressource->Ajouter(4, 1, 3)->Semaines = TypeDomaineHebdomadaire::Intervalle(30, 40);  // other weeks
  e.Ressource->Ajouter(5, 3, 4);
  e.Ressource->Exclus.insert(5);                                           // not a course of the check
  TVTypeFrequenceDomaine* d = e.Domaine();
  ASSERT_TRUE(d->Remplir());
  EXPECT_EQ(2u, d->Frequence());
  // Course 1 lasts 2 steps in each of the two weeks and course 2 lasts 1 step in week A, so the
  // total is 2 x 2 + 1 = 5. Demande below gives the same hours by frequency, without doubling.
  EXPECT_EQ(5u, d->DemandeTotale(0));
  EXPECT_EQ(5u, d->DemandeTotale(1));
  EXPECT_EQ(2u, d->Demande(0, 2));
  EXPECT_EQ(1u, d->Demande(0, 0));
  // Both courses of frequency 1 drop out, one for its zero duration and the other for its weeks.
  EXPECT_EQ(0u, d->Demande(0, 1));
  EXPECT_EQ((std::set<std::uint32_t>{1, 2}), domainesNumeros(*d->Liste(0)));
  EXPECT_EQ((std::set<std::uint32_t>{1, 2}), domainesNumeros(*d->Liste(1)));
}

TEST(DomainesFrequenceVerificateur, CoursesOfClassPartsCountOnlyForTheChosenPartsPerRow) {
  TDomainesEssai e;
  e.Ressource->Ajouter(1, 0, 1);
  e.Ressource->Ajouter(2, 0, 3)->PartieClasse = 5;  // part 5: 3 plain, 3 weighted
  e.Ressource->Ajouter(3, 2, 1, 4)->PartieClasse = 6;  // part 6: 2 plain, 8 weighted (every week)
  TVTypeFrequenceDomaine* d = e.Domaine();
  ASSERT_TRUE(d->Remplir());
  // Plain row: part 5 is the heaviest; weighted row: part 6.
  EXPECT_EQ(4u, d->DemandeTotale(0));
  // The weight chooses the part, but the total adds plain hours: 1 for course 1 and 1 x 2 weeks
  // for course 3, not its weighted 8.
  EXPECT_EQ(1u + 1 + 1, d->DemandeTotale(1));
  EXPECT_EQ((std::set<std::uint32_t>{1, 2}), domainesNumeros(*d->Liste(0)));
  EXPECT_EQ((std::set<std::uint32_t>{1, 3}), domainesNumeros(*d->Liste(1)));
}

TEST(DomainesFrequenceVerificateur, APlaceIsRefusedOnlyWhenEveryCourseRefusesIt) {
  TDomainesEssai e;
  e.Ressource->Ajouter(1, 2, 1);
  e.Ressource->Ajouter(2, 2, 1);
  e.Ressource->Ajouter(3, 2, 1);
  // Places 3 and 4 are common to the three courses, 10 is missing from course 2 and 11 belongs to
  // course 3 alone. Having one odd and one even common place exercises both refusal flags.
  e.Ressource->Refus[1] = {3, 4, 10};
  e.Ressource->Refus[2] = {3, 4};
  e.Ressource->Refus[3] = {3, 4, 10, 11};
  e.Ressource->Occupees = {20};
  TVTypeFrequenceDomaine* d = e.Domaine();
  ASSERT_TRUE(d->Remplir());
  const TypeZOKRessource& refus = d->Grille(2);
  // Both weeks are expected to be refused, although the resource writes the refusals in row 0
  // only; these courses take place every week.
  for (std::size_t s = 0; s < 2; ++s) {
    EXPECT_EQ(CaseRefuseeDomaine, refus[s][3]);
    EXPECT_EQ(CaseRefuseeDomaine, refus[s][4]);
    EXPECT_EQ(0u, refus[s][10]);  // course 2 may take it
    EXPECT_EQ(0u, refus[s][11]);
  }
  // Grid 1 holds the resource's occupation, grid 3 both; the zone set reads their flags.
  EXPECT_NE(0u, d->Drapeaux(1, 0, 20));
  // Place 3 is refused by the courses but not occupied, so grid 1 leaves it free while grid 3
  // would show it.
  EXPECT_EQ(0u, d->Drapeaux(1, 0, 3));
  EXPECT_NE(0u, d->Drapeaux(3, 1, 20));
  EXPECT_EQ(CaseRefuseeDomaine, d->Drapeaux(3, 1, 4));
  EXPECT_EQ(0u, d->Drapeaux(3, 1, 10));
}

TEST(DomainesFrequenceVerificateur, AWeekTypeWithoutCoursesMakesNoDomainAndPasses) {
  TDomainesEssai e;
  EXPECT_FALSE(e.Type->CreerDomaines());
  EXPECT_EQ(nullptr, e.Type->ElementDuGenre(genrev::FrequencesDomaine, 0));
  // With no domain to check there is nothing to refuse, so the control passes even though
  // CreerDomaines answered false.
  EXPECT_TRUE(e.Type->ControlerDomaines());
  EXPECT_EQ(nullptr, e.Type->DomaineCourant());
}

TEST(DomainesFrequenceVerificateur, AFailureTakesTheHoursCoursesPartsAndWeeksOfItsDomain) {
  TDomainesEssai e;
  e.Ressource->Ajouter(8, 2, 2, 3);
  e.Ressource->Ajouter(9, 0, 1)->PartieClasse = 4;
  TVTypeFrequenceDomaine* d = e.Domaine();
  ASSERT_TRUE(d->Remplir());
  for (const bool poids : {false, true}) {
    // The same domain fills one failure of the weight family and one outside it. The expected
    // hours are equal in both, 2 x 2 + 1 = 5, so the multiplicity 3 of course 8 does not enter
    // them.
    TVEchec echec(&e.Verif, poids ? TypeDiagnostics::De({DiagPoidsPedagogiquesMatin}) : TypeDiagnostics::De({DiagOccupe}));
    d->RemplirEchec(echec);
    EXPECT_EQ(5u, echec.HeuresEnJeu);
    EXPECT_EQ(2u, echec.BesoinEchec(2));
    EXPECT_EQ(1u, echec.BesoinEchec(0));
    EXPECT_EQ(2u, echec.Frequence);
    EXPECT_EQ(2, echec.Cours->GetNombreElements());
    EXPECT_TRUE(echec.Cours->Contient(8) && echec.Cours->Contient(9));
    EXPECT_EQ(1, echec.Parties->GetNombreElements());
    EXPECT_TRUE(echec.Parties->Contient(4));
    EXPECT_EQ(TypeDomaineHebdomadaire::Intervalle(1, 20), echec.Domaine);
    EXPECT_EQ(77u, echec.Numero);
  }
}

// Week-A courses of 5 steps: three fit in a day of 16 (one in each half, one across both),
// so 15 fit in the week and each day keeps one step.
struct TVerifierEssai : TDomainesEssai {
  bool Verifier(std::int32_t nombreCours) {
    for (std::int32_t i = 0; i < nombreCours; ++i) Ressource->Ajouter(static_cast<std::uint32_t>(i + 1), 0, 5);
    // The member Domaine hides the base method of the same name, hence the qualified call. It
    // comes after the loop because the domain needs the courses.
    Domaine = TDomainesEssai::Domaine();
    EXPECT_TRUE(Domaine->Remplir());
    TVZones* z = Verif.ZonesCourantes();
    // The zone set is loaded from the filled domain before it checks it.
    EXPECT_TRUE(z->Preparer(*Domaine));
    TypeDiagnostics sortie;
    return z->Verifier(TypeDiagnostics::De({DiagOccupe}), *Domaine, sortie);
  }
  TVTypeFrequenceDomaine* Domaine = nullptr;
};

TEST(DomainesFrequenceVerificateur, TheZoneCheckPassesWhenEveryCourseFitsAndFailsWithTheHoursLeftOver) {
  TVerifierEssai fits;
  EXPECT_TRUE(fits.Verifier(15));
  EXPECT_EQ(nullptr, fits.Verif.DernierEchec());

  TVerifierEssai fails;
  EXPECT_FALSE(fails.Verifier(17));
  TVEchec* echec = fails.Verif.DernierEchec();
  ASSERT_NE(nullptr, echec);
  // 15 of the 17 courses fit, so 2 x 5 = 10 steps are left over out of 17 x 5 = 85. The reserve of
  // 5 is too small to cover them and the failure stands.
  EXPECT_EQ(10u, echec->HeuresNonPlacees);
  EXPECT_EQ(10u, echec->ValeurEchec(0, 0));
  EXPECT_EQ(85u, echec->HeuresEnJeu);
  EXPECT_EQ(5, echec->Reserve);  // one step left on each day of week A
  EXPECT_EQ(77u, echec->Numero);
}

TEST(DomainesFrequenceVerificateur, AFailureTheSpareCapacityCoversIsWithdrawnUnlessTheResourceIsOverOccupied) {
  TVerifierEssai couvert;
  EXPECT_TRUE(couvert.Verifier(16));  // 5 steps left over, 5 spare in week A
  EXPECT_EQ(nullptr, couvert.Verif.DernierEchec());

  TVerifierEssai surOccupe;
  // Set before Verifier, which consults it when it decides whether the failure can be withdrawn.
  surOccupe.Ressource->TauxAcceptable = false;
  EXPECT_FALSE(surOccupe.Verifier(16));
  ASSERT_NE(nullptr, surOccupe.Verif.DernierEchec());
  EXPECT_EQ(5u, surOccupe.Verif.DernierEchec()->HeuresNonPlacees);
}

TEST(DomainesFrequenceVerificateur, AResourceOfCapacityTwoPlacesWhatIsLeftInASecondPass) {
  TVerifierEssai une;
  // 15 courses fit and 5 remain, which is 25 steps against 5 spare ones. With capacity 2 a second
  // pass has the whole week again for those 5.
  EXPECT_FALSE(une.Verifier(20));
  TVerifierEssai deux;
  deux.Ressource->CapaciteR = 2;
  EXPECT_TRUE(deux.Verifier(20));
  EXPECT_EQ(nullptr, deux.Verif.DernierEchec());
}

}  // namespace
