// The settings record read and changed by name: the one setter rule (equal value, current
// base, another open base, rollback, refusal answered), the members of the records carried
// whole, the index checks, the country's defaults, the grid's dimensions, the worked days,
// the school year, the copy kept around an operation, the replay checks of the orders and a
// new base made through the creation path.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/Traduire.h"
#include "model/OutilsCours.h"
#include "model/OutilsOrdres.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

// The settings kept in the list of properties too: every order of the print-alert settings
// hands its value here, so the calls count the orders run.
class TProprietesEspion : public IProprietesParametres {
 public:
  void EcrireBooleen(std::string_view cle, bool valeur) override { Appels.emplace_back(cle, valeur ? 1 : 0); }
  void EcrireEntier(std::string_view cle, std::int32_t valeur) override { Appels.emplace_back(cle, valeur); }
  std::vector<std::pair<std::string, std::int32_t>> Appels;
};

const TTroisCodes refusConsultation{2, 4, 0xFFFFFFFFu};
const TTroisCodes refusReglage{500, 131, 0xFFFFFFFFu};

TTroisCodes CodesReglage(const TResultatReglage& r) { return Codes(r.get()); }

double Date(int annee, int mois, int jour) { return platform::EncoderDate(annee, mois, jour); }

std::string Traduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

class ReglagesBase : public BaseOrdres {
 protected:
  void SetUp() override {
    BaseOrdres::SetUp();
    InitialiserInfosBase(Infos(), Date(2024, 9, 4));
    ServicesParametres(contexte, 0).Proprietes = &espion;
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Proprietes = nullptr;
    Liberer(autre);
    BaseOrdres::TearDown();
  }
  TypeInfosBase& Infos() { return base->Infos(); }
  // A second open base (number 1), not the current one.
  TypeInfosBase& Autre() {
    if (autre == nullptr) autre = Creer<TNetBaseZoK>(&contexte, 1, (reglages.Dossier() / "autre.ZOK").string());
    return autre->Infos();
  }

  TProprietesEspion espion;
  TNetBaseZoK* autre = nullptr;
};

TEST_F(ReglagesBase, UnReglageEgalNEnvoieRienLaBaseCouranteUnOrdreUneAutreBaseEcritEnPlace) {
  ASSERT_EQ(Infos().AlerteImpression(), 1);
  EXPECT_EQ(SetAlerteImpression(contexte, Infos(), true), nullptr);
  EXPECT_TRUE(espion.Appels.empty());

  const TResultatReglage r = SetAlerteImpression(contexte, Infos(), false);
  EXPECT_TRUE(ReglageReussi(r));
  EXPECT_EQ(Infos().AlerteImpression(), 0);
  ASSERT_EQ(espion.Appels.size(), 1u);
  EXPECT_EQ(espion.Appels[0], (std::pair<std::string, std::int32_t>{"Impression.DeclencherAlerteImpression", 0}));

  // Another open base: written in place, no order.
  Autre().LimiteAlerteImpression() = 100;
  EXPECT_EQ(SetLimiteAlerteImpression(contexte, Autre(), 250), nullptr);
  EXPECT_EQ(Autre().LimiteAlerteImpression(), 250);
  EXPECT_EQ(Infos().LimiteAlerteImpression(), 100);
  EXPECT_EQ(espion.Appels.size(), 1u);

  // Texts are cut to their width before they are compared.
  ASSERT_TRUE(ReglageReussi(SetNomSemaineQ1(contexte, Infos(), "Semaine paire et longue")));
  EXPECT_EQ(Infos().NomSemaineQ1(), "Semaine pa");
  RouvrirEnConsultation();
  EXPECT_EQ(SetNomSemaineQ1(contexte, Infos(), "Semaine pas la même"), nullptr);
}

// On a base opened for consultation every order is refused: the setter answers the refusal
// and the field stays; an equal value still runs nothing; another base is still written.
TEST_F(ReglagesBase, UnOrdreRefuseEstRenduEtLeReglageResteInchange) {
  RouvrirEnConsultation();
  EXPECT_EQ(CodesReglage(SetNombreSemaines(contexte, Infos(), 30)), refusConsultation);
  EXPECT_EQ(Infos().NombreSemaines(), 36u);
  EXPECT_FALSE(ReglageReussi(SetOptionCalcul(contexte, Infos(), 3, 7)));
  EXPECT_EQ(Infos().OptionsCalculs[3], -10);
  EXPECT_EQ(SetNombreSemaines(contexte, Infos(), 36), nullptr);

  // SetLimiteMatin goes through the record's order: refused here, the record as it was.
  const auto poids = Infos().InfoPoids;
  EXPECT_EQ(CodesReglage(SetLimiteMatin(contexte, Infos(), 40)), refusConsultation);
  EXPECT_EQ(Infos().InfoPoids, poids);
  EXPECT_EQ(SetLimiteMatin(contexte, Autre(), 40), nullptr);
  EXPECT_EQ(LireChamp<ChampLimiteMatin>(Autre()), 40);
}

TEST_F(ReglagesBase, LAnnulationDeLaTransactionRendLeNombreDeSemaines) {
  ASSERT_EQ(Infos().NombreSemaines(), 36u);
  TNetTransaction* t = base->DebuterTransaction(false);
  ASSERT_TRUE(ReglageReussi(SetNombreSemaines(contexte, Infos(), 30)));
  EXPECT_EQ(Infos().NombreSemaines(), 30u);
  EXPECT_EQ(GrilleDesInfos(Infos()).NombreSemaines, 30u);
  t->Annuler();
  EXPECT_EQ(Infos().NombreSemaines(), 36u);
}

// The members of a record carried whole: the record copied, one member changed, the copy
// sent; the other members unchanged.
TEST_F(ReglagesBase, LesMembresDesBlocsPassentParLeBlocEntier) {
  const std::int32_t maximum = LireChamp<ChampPoidsMaximum>(Infos());
  ASSERT_EQ(maximum, 100);
  ASSERT_TRUE(ReglageReussi(SetLimiteMatin(contexte, Infos(), 40)));
  ASSERT_TRUE(ReglageReussi(SetLimiteApresMidi(contexte, Infos(), 30)));
  EXPECT_EQ(LireChamp<ChampPoidsMaximum>(Infos()), maximum);
  EXPECT_EQ(LireChamp<ChampLimiteMatin>(Infos()), 40);
  EXPECT_EQ(LireChamp<ChampLimiteJournee>(Infos()), 0);
  EXPECT_EQ(LireChamp<ChampLimiteApresMidi>(Infos()), 30);

  // A header line is cut to 50 characters, and the comparison is made on the cut text.
  const std::string soixante(60, 'L');
  ASSERT_TRUE(ReglageReussi(SetLigneEntete(contexte, Infos(), 2, soixante)));
  EXPECT_EQ(LigneEntete(Infos(), 2), std::string(50, 'L'));
  EXPECT_EQ(LigneEntete(Infos(), 1), "");
  ASSERT_TRUE(ReglageReussi(SetStyleLigneEntete(contexte, Infos(), 4, 7)));
  EXPECT_EQ(StyleLigneEntete(Infos(), 4), 7);
  EXPECT_EQ(StyleLigneEntete(Infos(), 0), 2);
  ASSERT_TRUE(ReglageReussi(SetPauseSite(contexte, Infos(), 1, {true, 6})));
  EXPECT_TRUE(PauseSite(Infos(), 1).Active);
  EXPECT_EQ(PauseSite(Infos(), 1).Place, 6);
  EXPECT_EQ(PauseSite(Infos(), 2).Place, 19);
  ASSERT_TRUE(ReglageReussi(SetValeurPrev(contexte, Infos(), 2.5)));
  EXPECT_EQ(LireChamp<ChampValeurPrev>(Infos()), 2.5);

  // The bounds: an element of the current base's array goes with its option's order; an
  // element of another array is written in place.
  ASSERT_TRUE(ReglageReussi(SetPasOption(contexte, Infos().BornesOptionsMultiCalcul[4], 5)));
  EXPECT_EQ(Infos().BornesOptionsMultiCalcul[4], (TBornesOption{0, 0, 5}));
  RouvrirEnConsultation();
  EXPECT_EQ(CodesReglage(SetLigneEntete(contexte, Infos(), 2, soixante + "x")), TTroisCodes{});
  EXPECT_EQ(CodesReglage(SetBorneFinOption(contexte, Infos().BornesOptionsMultiCalcul[4], 9)), refusConsultation);
  TBornesOption ailleurs{1, 2, 3};
  EXPECT_EQ(SetBorneFinOption(contexte, ailleurs, 9), nullptr);
  EXPECT_EQ(ailleurs, (TBornesOption{1, 9, 3}));
}

TEST_F(ReglagesBase, LesEnsemblesAjoutentRetirentOuAffectent) {
  struct {
    std::uint8_t drapeaux, mode, attendu;
  } const cas[] = {{1, 0, 1}, {4, 0, 5}, {1, 1, 4}, {8, 2, 8}, {2, 3, 8}};
  for (const auto& c : cas) {
    ASSERT_TRUE(ReglageReussi(ModifierOptionsQuinzaine(contexte, Infos(), c.drapeaux, c.mode)));
    EXPECT_EQ(Infos().OptionsQuinzaine(), c.attendu) << int{c.mode};
  }
  std::array<std::uint8_t, 8> membres{};
  membres[3] = 0x60;  // members 29 and 30
  ASSERT_TRUE(ReglageReussi(ModifierOptionsPlacement(contexte, Infos(), membres, 0)));
  EXPECT_EQ(Infos().OptionsPlacement(), membres);
  membres[3] = 0x20;
  ASSERT_TRUE(ReglageReussi(ModifierOptionsPlacement(contexte, Infos(), membres, 1)));
  EXPECT_EQ(Infos().OptionsPlacement()[3], 0x40);
}

TEST_F(ReglagesBase, LesSetteursAOrdrePropreEcriventLeurCase) {
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, Infos(), 0, 4, true)));
  EXPECT_TRUE(DemiJourneeLibre(Infos(), 0, 4));
  EXPECT_FALSE(GrilleDesInfos(Infos()).Ouvree(4, 0));
  ASSERT_TRUE(ReglageReussi(SetJourConcerneParDemiPension(contexte, Infos(), 2, false)));
  EXPECT_EQ(JoursDemiPensionCourants(contexte), 0x1B);
  ASSERT_TRUE(ReglageReussi(SetCouleurFrequence(contexte, Infos(), 2, 1, 0x00FF00)));
  EXPECT_EQ(CouleurFrequence(Infos(), 2, 1), 0x00FF00);
  ASSERT_TRUE(ReglageReussi(SetLibelleExtraction(contexte, Infos(), 6, std::string(40, 'e'))));
  EXPECT_EQ(LibelleExtraction(Infos(), 6), std::string(30, 'e'));
  ASSERT_TRUE(ReglageReussi(SetJourFermeture(contexte, Infos(), 1, true, Date(2024, 11, 1))));
  EXPECT_EQ(Infos().JoursFermeture[1], std::vector<double>{Date(2024, 11, 1)});
  std::array<std::int32_t, 11> poids = Infos().OptionsCalculs;
  poids[10] = 99;
  ASSERT_TRUE(ReglageReussi(SetOptionsCalcul(contexte, Infos(), poids)));
  EXPECT_EQ(OptionCalcul(Infos(), 10), 99);
  std::array<TypeDomaineHebdomadaire, 3> domaines{};
  domaines[1] = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(ReglageReussi(SetDomainesFrequences(contexte, Infos(), domaines)));
  EXPECT_EQ(DomaineFrequence(Infos(), 1), domaines[1]);

  // Already in that state: nothing runs, even on a base where orders are refused.
  RouvrirEnConsultation();
  EXPECT_EQ(SetJourFermeture(contexte, Infos(), 1, true, Date(2024, 11, 1)), nullptr);
  EXPECT_EQ(SetDomainesFrequences(contexte, Infos(), domaines), nullptr);
  EXPECT_EQ(SetDemiJourneeLibre(contexte, Infos(), 0, 4, true), nullptr);
}

// An index outside its array asserts in a debug build; in a release build the accessor reads
// the neutral value and the setter writes nothing.
TEST_F(ReglagesBase, UnIndiceHorsDeSonTableauNeLitNiNEcritRien) {
  const TypeInfosBase avant = Infos();
#ifdef NDEBUG
  EXPECT_EQ(OptionCalcul(Infos(), 11), 0);
  EXPECT_FALSE(JourOuvre(Infos(), 7));
  EXPECT_FALSE(DemiJourneeLibre(Infos(), 2, 0));
  EXPECT_EQ(LibelleExtraction(Infos(), 7), "");
  EXPECT_EQ(LigneEntete(Infos(), 5), "");
  EXPECT_EQ(SetOptionCalcul(contexte, Infos(), 11, 5), nullptr);
  EXPECT_EQ(SetReglageCardinal(contexte, Infos(), 9, 5), nullptr);
  EXPECT_EQ(SetDemiJourneeLibre(contexte, Infos(), 0, 8, true), nullptr);
  EXPECT_EQ(SetLigneEntete(contexte, Infos(), 5, "x"), nullptr);
  EXPECT_EQ(Infos(), avant);
#else
  EXPECT_DEATH((void)OptionCalcul(Infos(), 11), "");
  EXPECT_DEATH((void)JourOuvre(Infos(), 7), "");
  EXPECT_DEATH((void)SetReglageCardinal(contexte, Infos(), 9, 5), "");
  EXPECT_DEATH((void)SetLigneEntete(contexte, Infos(), 5, "x"), "");
  EXPECT_EQ(Infos(), avant);
#endif
}

TEST(ReglagesPays, LesValeursDuCodeDeuxEtLesDeuxPaysPropres) {
  TypeInfosBase infos;
  infos.BlocsReglages[3] = {1, 2};
  InitialiserInfosBase(infos, Date(2024, 9, 4) + 0.7);
  EXPECT_TRUE(infos.BlocsReglages.empty());  // cleared first
  EXPECT_EQ(infos.CodePays, 2);
  EXPECT_EQ(infos.PasParSequence(), 2u);
  EXPECT_EQ(infos.SequencesParJour(), 10u);
  EXPECT_EQ(infos.NombreJours(), 5u);
  EXPECT_EQ(infos.NombreSemaines(), 36u);
  EXPECT_DOUBLE_EQ(infos.DureeQuotite(), 18.0 / 24);
  EXPECT_DOUBLE_EQ(infos.SeuilDEP(), 2.0 / 24);
  EXPECT_EQ(infos.OptionsCalculs, (std::array<std::int32_t, 11>{10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}));
  for (std::uint32_t d = 0; d < 2; ++d)
    for (std::uint32_t j = 0; j < 8; ++j)
      EXPECT_EQ(DemiJourneeLibre(infos, d, j), d == 1 && (j == 2 || j == 5)) << d << " " << j;
  EXPECT_EQ(infos.DebutAnnee(), Date(2024, 9, 2));
  EXPECT_EQ(infos.FinAnnee(), Date(2025, 8, 31));
  EXPECT_EQ(AnneeDebutScolaire(infos), 2024);
  EXPECT_EQ(infos.PasParJour, 20u);
  EXPECT_EQ(infos.MinutesParPas, 30u);
  EXPECT_EQ(infos.JoursOuvres, 0x1F);  // every day but Sunday, as many as the grid's days
  EXPECT_EQ(JoursDansGrille(infos), (std::array<bool, 7>{true, true, true, true, true, false, false}));
  for (std::uint32_t j = 0; j < 8; ++j) EXPECT_EQ(JourConcerneParDemiPension(infos, j), j < 5);
  EXPECT_EQ(infos.InterClasse, (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(infos.Booleens[1] + infos.EquilibrerServices() + infos.RepartiteurIndisponibilites() +
                infos.AlerteImpression() + infos.CompterTrousDPProfs() + infos.CompterTrousDPClasses(),
            6);
  EXPECT_EQ(infos.EtalerCours() + infos.RegrouperMiJournee() + infos.ConformiteMEF(), 0);
  EXPECT_EQ(infos.EffectifClasseParDefaut(), 30u);
  EXPECT_EQ(infos.EffectifGroupeParDefaut(), 15u);
  EXPECT_EQ(infos.LimiteAlerteImpression(), 100);
  EXPECT_EQ(infos.OptionsRencontres(), 2);
  EXPECT_EQ(infos.VersionFichiersAdministration, 6);
  EXPECT_EQ(infos.NomSemaineQ2(), "Q2");
  EXPECT_EQ(infos.LibellesExtraction[3], "...");
  EXPECT_EQ(infos.CommentaireFichier(), Traduit("WinFichiCommentaireFichier"));
  EXPECT_FALSE(infos.CommentaireFichier().empty());

  // The records' defaults.
  EXPECT_EQ(LireChamp<ChampPoidsMaximum>(infos), 100);
  EXPECT_EQ(LireChamp<ChampGenreFiltreEleves>(infos), 1);
  EXPECT_FALSE(LireChamp<ChampGestionEleves>(infos));
  EXPECT_TRUE(LireChamp<ChampAvecNomClasse>(infos));
  EXPECT_EQ(LireChamp<ChampSuffixePartie>(infos), Traduit("WinPreferenceNommagePartieStandard"));
  EXPECT_EQ(LireChamp<ChampTexteNommage<9>>(infos), Traduit("WinPreferenceNommagePartitionArbitraire"));
  EXPECT_EQ(LireChamp<ChampHauteurLogo>(infos), 84);
  EXPECT_TRUE(LireChamp<ChampAfficherCadre>(infos));
  EXPECT_EQ(TailleLigneEntete(infos, 2), 8);
  EXPECT_EQ(StyleLigneEntete(infos, 3), 1);
  EXPECT_TRUE(LireChamp<ChampLigneEnteteActive<4>>(infos));
  EXPECT_EQ(LireChamp<ChampAlignementTexte>(infos), 0);
  // Sites with 20 steps a day: breaks before steps 1, 10 and 19, three changes a day.
  EXPECT_EQ(PauseSite(infos, 0).Place, 1);
  EXPECT_EQ(PauseSite(infos, 1).Place, 10);
  EXPECT_EQ(PauseSite(infos, 2).Place, 19);
  EXPECT_EQ(LireChamp<ChampMaxChangementsSiteClasses>(infos), 3);
  decltype(TypeInfosBase::ParametresSite) site{};
  InitialiserParametresSite(site, 3);
  EXPECT_EQ(reglages_detail::LireLE<std::int32_t>(site.data() + 32), 2);
  InitialiserParametresSite(site, 1);
  EXPECT_EQ(reglages_detail::LireLE<std::int32_t>(site.data() + 16), 1);
  EXPECT_EQ(reglages_detail::LireLE<std::int32_t>(site.data() + 32), 3);

  const TValeursPays un = ValeursParDefautPays(1);
  EXPECT_EQ(un.PasParSequence, 1u);
  EXPECT_EQ(un.NombreSemaines, 33u);
  EXPECT_EQ(un.OptionsCalcul[4], -100);
  EXPECT_FALSE(un.DemiJourneesLibres[1][2]);
  EXPECT_TRUE(un.DemiJourneesLibres[1][5]);
  const TValeursPays cinq = ValeursParDefautPays(5);
  EXPECT_EQ(cinq.PasParSequence, 4u);
  EXPECT_EQ(cinq.SequencesParJour, 8u);
  EXPECT_EQ(cinq.OptionsCalcul, ValeursParDefautPays(2).OptionsCalcul);
}

TEST(ReglagesGrille, LesDimensionsSuiventLaSequence) {
  TypeInfosBase infos;
  infos.PasParSequence() = 4;
  infos.SequencesParJour() = 8;
  infos.DureeSequence() = 1.0 / 24;
  infos.NombreJours() = 5;
  CalculerDimensionsGrille(infos);
  EXPECT_EQ(infos.PasParJour, 32u);
  EXPECT_EQ(infos.MinutesParPas, 15u);
  EXPECT_EQ(GrilleDesInfos(infos).PasParJour, 32u);
  EXPECT_EQ(GrilleDesInfos(infos).PlacesParSemaine(), 160u);
  // A duration that is no length keeps the former length of a step.
  infos.DureeSequence() = 0;
  infos.PasParSequence() = 1;
  CalculerDimensionsGrille(infos);
  EXPECT_EQ(infos.PasParJour, 8u);
  EXPECT_EQ(infos.MinutesParPas, 15u);
}

TEST(ReglagesGrille, LesJoursOuvresSontAjustesAuNombreDeJours) {
  struct {
    std::uint32_t jours;
    std::uint8_t avant, apres;
  } const cas[] = {{5, 0x3F, 0x1F}, {5, 0x1E, 0x1F}, {4, 0x5D, 0x1D}, {3, 0x7F, 0x07}, {5, 0x00, 0x1F}, {7, 0x01, 0x7F}};
  for (const auto& c : cas) {
    TypeInfosBase infos;
    infos.NombreJours() = c.jours;
    infos.JoursOuvres = c.avant;
    AjusterJoursOuvres(infos);
    EXPECT_EQ(infos.JoursOuvres, c.apres) << int{c.avant};
  }
}

TEST(ReglagesAnnee, LAnneeCommenceLeJourDeLaSemaineEtDureAuPlus364Jours) {
  TContexteApplication contexte;
  TypeInfosBase infos;
  infos.PremierJourSemaine() = 2;
  InitialiserAnneeScolaireDefaut(infos, Date(2024, 9, 4));  // a Wednesday
  EXPECT_EQ(infos.DebutAnnee(), Date(2024, 9, 2));
  EXPECT_EQ(infos.FinAnnee(), Date(2025, 8, 31));
  EXPECT_EQ(platform::JourDeLaSemaine(infos.FinAnnee()), 1);
  EXPECT_EQ(SemaineDepuisDebutAnnee(infos, Date(2024, 9, 1)), 1);
  EXPECT_EQ(SemaineDepuisDebutAnnee(infos, Date(2024, 9, 16)), 3);
  EXPECT_EQ(SemaineDepuisDebutAnnee(infos, Date(2026, 1, 1)), 52);

  // A school week from Sunday: the year ends on a Saturday.
  infos.PremierJourSemaine() = 1;
  infos.DebutAnnee() = Date(2024, 9, 4);
  infos.FinAnnee() = Date(2025, 6, 30);
  AjusterAnneeScolaire(infos);
  EXPECT_EQ(infos.DebutAnnee(), Date(2024, 9, 1));
  EXPECT_EQ(infos.FinAnnee(), Date(2025, 7, 5));
  // Too long: 363 days after its start.
  infos.FinAnnee() = Date(2025, 9, 20);
  AjusterAnneeScolaire(infos);
  EXPECT_EQ(infos.FinAnnee(), Date(2025, 8, 30));
  // Dates that are no school year are left as they are.
  infos.DebutAnnee() = 1e12;
  AjusterAnneeScolaire(infos);
  EXPECT_EQ(infos.DebutAnnee(), 1e12);
}

TEST_F(ReglagesBase, AujourdhuiEstLHorlogeDuContexte) {
  contexte.DefinirHorloge([] { return Date(2024, 9, 4) + 0.5; });
  InitialiserAnneeScolaireDefaut(contexte, 0);
  EXPECT_EQ(Infos().DebutAnnee(), Date(2024, 9, 2));
  EXPECT_EQ(SemaineDepuisDebutAnnee(contexte, Infos()), 1);
  EXPECT_TRUE(AvantDebutAnneeScolaire(contexte, Date(2024, 8, 30)));
  EXPECT_FALSE(AvantDebutAnneeScolaire(contexte, 0));
}

TEST_F(ReglagesBase, LaCouleurDeMiJourneeSuitLaDemiPension) {
  EXPECT_EQ(CouleurMiJournee(contexte), CouleurMiJourneeSansDemiPension);
  Infos().DemiPension[0] = 1;
  EXPECT_EQ(CouleurMiJournee(contexte), CouleurMiJourneeDemiPension);
  EXPECT_EQ(CouleurMiJourneeDemiPension, 0x0000FF00u);
  EXPECT_EQ(CouleurMiJourneeSansDemiPension, 0x00FF00FFu);
  EXPECT_EQ(NombreSequencesJournee(contexte, 0), 24);
  EXPECT_EQ(NombrePasDansDuree(contexte, 3.5 / 24, 0), 3);
  EXPECT_FALSE(GrilleHorairesDefinie(contexte, 0));
}

TEST_F(ReglagesBase, UneSeuleCopieEstGardeeAutourDUneOperation) {
  EXPECT_FALSE(RestaurerInfosBase(contexte, 0, false));
  Infos().Sequences.resize(20);
  Infos().Sequences[3].Libelle = "M4";
  Infos().JoursFermeture[0] = {Date(2024, 12, 24)};
  ASSERT_TRUE(SauverInfosBase(contexte, 0));
  Infos().NombreSemaines() = 20;
  EXPECT_FALSE(SauverInfosBase(contexte, 0));  // the first copy stays
  Infos().Sequences[3].Libelle = "X";
  Infos().JoursFermeture[0].clear();

  ASSERT_TRUE(RestaurerInfosBase(contexte, 0, true));
  EXPECT_EQ(Infos().Sequences[3].Libelle, "M4");
  EXPECT_EQ(Infos().JoursFermeture[0].size(), 1u);
  EXPECT_EQ(Infos().NombreSemaines(), 20u);  // partial: the fields stay

  ASSERT_TRUE(RestaurerInfosBase(contexte, 0, false));
  EXPECT_EQ(Infos().NombreSemaines(), 36u);
  EXPECT_FALSE(RestaurerInfosBase(contexte, 0, false));
  EXPECT_TRUE(SauverInfosBase(contexte, 0));
}

// A replayed order whose selector, option or record does not hold is refused and writes
// nothing.
TEST_F(ReglagesBase, UnOrdreRejoueHorsDeSesBornesEstRefuse) {
  const auto executer = [&](std::string_view classe, std::vector<std::uint8_t> bloc, std::int32_t option = 0) {
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, classe));
    DefinirModele(*o, bloc);
    if (option != 0) o->SetEntier(1, option);
    return Codes(o->Executer());
  };
  const TypeInfosBase avant = Infos();
  EXPECT_EQ(executer("TOrdreModifierBornesOptionsMultiCalcul", std::vector<std::uint8_t>(12, 1), 10), refusReglage);
  EXPECT_EQ(executer("TOrdreModifierBornesOptionsMultiCalcul", std::vector<std::uint8_t>(12, 1), -1), refusReglage);
  EXPECT_EQ(executer("TOrdreModifierBornesOptionsMultiCalcul", std::vector<std::uint8_t>(12, 1)), refusReglage);
  std::vector<std::uint8_t> demiPension(5900, 0);
  demiPension[0] = 1;
  demiPension[12 + 1472 * 3 + 4] = 21;  // the end of service 3 after the day
  EXPECT_EQ(executer("TOrdreModifierDemiPensionSurModele", demiPension), refusReglage);
  demiPension[12 + 1472 * 3 + 4] = 0;
  demiPension[7] = 0x80;  // the end of the morning negative
  EXPECT_EQ(executer("TOrdreModifierDemiPensionSurModele", demiPension), refusReglage);
  EXPECT_EQ(Infos(), avant);

  EXPECT_EQ(executer("TOrdreModifierBornesOptionsMultiCalcul", std::vector<std::uint8_t>(12, 1), 9), TTroisCodes{});
  EXPECT_EQ(Infos().BornesOptionsMultiCalcul[8][2], 0x01010101);
  // The breaks' places are kept as they come, beyond the day too.
  EXPECT_EQ(executer("TOrdreModifierInterClasseSurModele", {1, 1, 21, 254}), TTroisCodes{});
  EXPECT_EQ(Infos().InterClasse, (std::array<std::uint8_t, 4>{1, 1, 21, 254}));
  demiPension[7] = 0;
  demiPension[12 + 1472 * 3 + 4] = 20;
  EXPECT_EQ(executer("TOrdreModifierDemiPensionSurModele", demiPension), TTroisCodes{});
  EXPECT_EQ(Infos().DemiPension[0], 1);
}

// The feature settings' order writes the base's block, which goes back with the settings as a
// rolled-back change puts them back; an all-off record keeps no block; a record of another size
// is refused.
TEST_F(ReglagesBase, LOrdreDesFonctionnalitesEcritLeBlocDeLaBase) {
  const auto executer = [&](std::vector<std::uint8_t> bloc) {
    TPossede<TOrdreParametre> o(CreerOrdreParametre(&contexte, "TOrdreModifierFonctionnalitesSurModele"));
    EXPECT_NE(o, nullptr);
    o->Modele = std::move(bloc);
    return Codes(o->Executer());
  };
  const auto bloc = [&] {
    const std::span<const std::uint8_t> b = BlocReglages(Infos(), ProprietaireBlocReglages::Fonctionnalites);
    return std::vector<std::uint8_t>(b.begin(), b.end());
  };
  std::vector<std::uint8_t> fonctionnalites(TailleBlocFonctionnalites, 0);
  fonctionnalites[13] = 1;
  ASSERT_TRUE(SauverInfosBase(contexte, 0));
  EXPECT_EQ(executer(fonctionnalites), TTroisCodes{});
  EXPECT_EQ(bloc(), fonctionnalites);
  ASSERT_TRUE(RestaurerInfosBase(contexte, 0, false));
  EXPECT_TRUE(bloc().empty());

  EXPECT_EQ(executer(fonctionnalites), TTroisCodes{});
  EXPECT_EQ(executer(std::vector<std::uint8_t>(TailleBlocFonctionnalites - 1, 1)), refusReglage);
  EXPECT_EQ(bloc(), fonctionnalites);
  EXPECT_EQ(executer(std::vector<std::uint8_t>(TailleBlocFonctionnalites, 0)), TTroisCodes{});
  EXPECT_TRUE(bloc().empty());
}

// A new base made through the creation path holds the defaults, kept by save and reopening.
// A grid's record made in place and the current base's made through its orders are the same:
// 55-minute steps from 08:00, the mid-day break from the first place starting in hour 12
// (12:35), the afternoon one sequence later.
TEST_F(ReglagesBase, LesDeuxFormesDeLInitialisationDonnentLesMemesHeures) {
  TModeleGrille modele;
  modele.PasParSequence = 1;
  modele.SequencesParJour = 8;
  modele.DureeSequence = 55 / 1440.0;
  modele.JoursOuvres = {true, true, true, true, true, false, false};
  TypeInfosBase enPlace = Infos();
  InitialiserInfosBase(enPlace, contexte.Maintenant(), &modele);
  InitialiserInfosBase(contexte, 0, &modele);
  EXPECT_EQ(Infos(), enPlace);
  for (const TypeInfosBase* infos : {&enPlace, &Infos()}) {
    EXPECT_EQ(LibelleHeurePlace(*infos, 0, 0), FormaterHeure(8 / 24.0));
    EXPECT_EQ(LibelleHeurePlace(*infos, 1, 7), FormaterHeure((8 * 60 + 8 * 55) / 1440.0));
    EXPECT_EQ(FinMatinee(infos->DemiPension), 5);
    EXPECT_EQ(DebutApresMidi(infos->DemiPension), 6);
    EXPECT_EQ(DebutServiceDemiPension(infos->DemiPension, 3), 5);
  }
}

TEST_F(ReglagesBase, UneNouvelleBaseGardeSesReglagesParDefaut) {
  const std::string chemin = (reglages.Dossier() / "nouvelle.ZOK").string();
  const auto verifier = [](const TypeInfosBase& infos) {
    EXPECT_EQ(infos.OptionsCalculs[4], 0);
    EXPECT_EQ(infos.OptionsCalculs[0], 10);
    EXPECT_EQ(infos.OptionsCalculs[9], -70);
    EXPECT_EQ(infos.NombreSemaines(), 36u);
    EXPECT_EQ(infos.PasParSequence(), 2u);
    EXPECT_EQ(infos.PasParJour, 20u);
    EXPECT_EQ(LireChamp<ChampPoidsMaximum>(infos), 100);
    EXPECT_TRUE(LireChamp<ChampAfficherLogo>(infos));
    EXPECT_TRUE(DemiJourneeLibre(infos, 1, 2));
  };
  {
    TPossede<TNetBaseZoK> nouvelle(Creer<TNetBaseZoK>(&contexte, 2, std::string(), ".ZOK"));
    nouvelle->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
    ASSERT_NO_THROW(nouvelle->CreerBase(chemin, {}, nullptr));
    verifier(nouvelle->Infos());
    ASSERT_EQ(nouvelle->Enregistrer(), nullptr);
  }
  TPossede<TNetBaseZoK> rouverte(Creer<TNetBaseZoK>(&contexte, 2, chemin, ".ZOK"));
  rouverte->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
  ASSERT_EQ(rouverte->LireFichiers(nullptr), nullptr);
  verifier(rouverte->Infos());
}

// A new base takes the fortnight colours of the school year and its frequency switch; a
// stored base keeps the colours it holds, black ones included.
TEST_F(ReglagesBase, UneNouvelleBasePrendLesCouleursDesQuinzainesEtUneBaseStockeeGardeLesSiennes) {
  const std::string chemin = (reglages.Dossier() / "quinzaines.ZOK").string();
  const auto couleurs = [](const TypeInfosBase& infos) {
    return std::array<std::int32_t, 4>{CouleurFrequence(infos, 2, 0), CouleurFrequence(infos, 2, 1),
                                       CouleurFrequence(infos, 2, 2), CouleurFrequence(infos, 2, 3)};
  };
  const auto ouvrir = [&] {
    TPossede<TNetBaseZoK> b(Creer<TNetBaseZoK>(&contexte, 2, chemin, ".ZOK"));
    b->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
    EXPECT_EQ(b->LireFichiers(nullptr), nullptr);
    return b;
  };
  {
    TPossede<TNetBaseZoK> nouvelle(Creer<TNetBaseZoK>(&contexte, 2, std::string(), ".ZOK"));
    nouvelle->DeclarerTable<TNetQoZoK>("DEUX", std::uint32_t{8}, RoutinesDeuxNombres(), true);
    ASSERT_NO_THROW(nouvelle->CreerBase(chemin, {}, nullptr));
    EXPECT_EQ(couleurs(nouvelle->Infos()), (std::array<std::int32_t, 4>{0, 0x0038BEEA, 0x00FFC999, 0}));
    EXPECT_EQ(nouvelle->Infos().FrequencesActives[0], 1);
    ASSERT_EQ(nouvelle->Enregistrer(), nullptr);
  }
  {
    TPossede<TNetBaseZoK> rouverte = ouvrir();
    EXPECT_EQ(couleurs(rouverte->Infos()), (std::array<std::int32_t, 4>{0, 0x0038BEEA, 0x00FFC999, 0}));
    // Another base's record: written in place.
    EXPECT_EQ(SetCouleurFrequence(contexte, rouverte->Infos(), 2, 1, 0), nullptr);
    EXPECT_EQ(SetCouleurFrequence(contexte, rouverte->Infos(), 2, 2, 0x00123456), nullptr);
    ASSERT_EQ(rouverte->Enregistrer(), nullptr);
  }
  TPossede<TNetBaseZoK> stockee = ouvrir();
  EXPECT_EQ(couleurs(stockee->Infos()), (std::array<std::int32_t, 4>{0, 0, 0x00123456, 0}));
}

class ReglagesCours : public BaseCoursEssai {};

TEST_F(ReglagesCours, LePoidsHorsSequenceDependDesCoursDeDureeImpaire) {
  base->Infos().PasParSequence() = 2;
  EXPECT_EQ(PourcentageCoursDureeImpaire(contexte), 0u);
  EXPECT_EQ(OptionCalculDefautSelonDurees(contexte), -70);
  ASSERT_NE(CreerCours(Modele(0, 3)), 0u);
  for (std::uint32_t k = 0; k < 9; ++k) ASSERT_NE(CreerCours(Modele((k % 5) * 20 + (k / 5) * 4 + 4, 2)), 0u);
  EXPECT_EQ(PourcentageCoursDureeImpaire(contexte), 10u);  // 1 of 10
  EXPECT_EQ(OptionCalculDefautSelonDurees(contexte), 0);
  ASSERT_NE(CreerCours(Modele(70, 4)), 0u);
  EXPECT_EQ(PourcentageCoursDureeImpaire(contexte), 9u);  // 1 of 11
  EXPECT_EQ(OptionCalculDefautSelonDurees(contexte), -70);
}

}  // namespace
}  // namespace brevanor::test
