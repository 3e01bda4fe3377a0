// The teacher list print on a school built by the product's orders, printed through a column
// list report onto recorded pages (254 dpi, one unit per character): the columns the organiser
// chose in its order, the rows in the print sort order, texts cut at character boundaries,
// page breaks, the special cells and the title borrowed for the run only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/FauxColonnesImprimees.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;
constexpr std::uint8_t modeLp = 4;
constexpr std::uint8_t vueLp = BitColonnePeutEtreAffichee | BitColonneAffichee;

// The teacher display's answers: statistics and council counts by teacher.
class TServicesProfesseursLp : public IServicesColonnesProfesseurs {
 public:
  TStatistiquesProfesseur Statistiques(std::uint32_t p) override {
    auto it = Stats.find(p);
    return it != Stats.end() ? it->second : TStatistiquesProfesseur{};
  }
  std::int32_t NombreConseils(std::uint32_t p, std::uint8_t genre) override {
    auto it = Conseils.find(p);
    return it == Conseils.end() ? 0 : (genre == 0 ? it->second.first : it->second.second);
  }
  std::map<std::uint32_t, TStatistiquesProfesseur> Stats;
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> Conseils;
};

class ListeProfesseursImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    std::int32_t ordre = OuvrirEcole("liste-professeurs", essai::DescriptionEcoleSimple(0, 1, 3, 1, 1), modeLp,
                                     ListeImpProfesseurs, ColonnesListeProfesseurs);
    (void)Colonnes.Ajouter(modeLp, ListeImpProfesseurs, "ColProfHSMax", vueLp, ++ordre);
    PreparerRapport(
        [this](TRapport& r) -> TImprimableListeRessources& {
          return CreerImprimableListeProfesseurs(r, Organisateur, Colonnes.Catalogue(), modeLp,
                                                 TEnTetesListeProfesseurs{"Pôles", ""});
        },
        "Liste des professeurs");
  }
  std::uint32_t Creer(const std::string& nom, const std::string& prenom) {
    EXPECT_TRUE(CreerProfesseur(Base, nom, prenom, true));
    return TAccesProfesseurs::NumeroCourant(Base);
  }
  bool Imprimer(const Numeros& professeurs, TDemandeListeRessource demande = {}) {
    return ImprimerListeRessources(*rapport, *imprimable, demande,
                                   [&] { return LignesListeProfesseurs(Base, &Professeurs, professeurs); });
  }
  // The texts drawn in the column starting at x, on a page.
  static std::vector<std::string> Colonne(const TPageLp& p, std::int32_t x) {
    std::vector<std::string> r;
    for (const auto& t : p.Textes)
      if (t.Clip.Left == x + 1) r.push_back(t.Chaine);
    return r;
  }
  static std::vector<std::string> Visibles(std::vector<std::string> textes) {
    std::erase(textes, std::string());
    return textes;
  }

  TServicesProfesseursLp Professeurs;
};

}  // namespace

TEST_F(ListeProfesseursImp, TheChosenColumnsPrintInTheOrganisersOrderWithTheRowsInSortOrder) {
  const std::uint32_t b = Creer("BERNARD", "Anne"), a = Creer("ARNAUD", "Zoé"), c = Creer("CARON", "Luc");
  // First name before name; a column without a routine takes no width and prints nothing.
  Choisir({{"ColProfPrenom", 200}, {"ColProfHSMax", 150}, {"ColProfNom", 200}});
  TGenreListeProfesseurs genre(Base, nullptr, DescriptionsColonnesProfesseurs);
  const Numeros ordre = ProfesseursAImprimer(genre, ColonneTriNomProfesseurs, ChoixTous);
  Numeros nouveaux;
  for (std::uint32_t p : ordre)
    if (p == a || p == b || p == c) nouveaux.push_back(p);
  ASSERT_EQ(nouveaux, (Numeros{a, b, c}));  // the name order
  ASSERT_TRUE(Imprimer(ordre));
  ASSERT_EQ(Services.Pages.size(), 1u);
  EXPECT_EQ(imprimable->ColonnesDefinies().size(), 2u);
  const TPageLp& page = Services.Pages[0];
  const std::vector<std::string> prenoms = Colonne(page, 0), noms = Colonne(page, 200);
  ASSERT_EQ(noms.size(), ordre.size() + 1);
  EXPECT_EQ(prenoms[0], "Long ColProfPrenom");  // the catalogue's long caption fits
  EXPECT_EQ(noms[0], "Long ColProfNom");
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    EXPECT_EQ(noms[i + 1], TAccesProfesseurs::GetNom(Base, ordre[i]));
    EXPECT_EQ(prenoms[i + 1], TAccesProfesseurs::GetPrenom(Base, ordre[i]));
  }
  // Nothing printed right of the second column.
  for (const auto& t : page.Textes) EXPECT_LT(t.Clip.Left, 400) << t.Chaine;
  EXPECT_FALSE(Services.Ouverte);
}

TEST_F(ListeProfesseursImp, TextsAreCutAtCharacterBoundaries) {
  std::string long_;
  for (int i = 0; i < 45; ++i) long_ += "é";
  // The row table keeps whole characters up to the column's length.
  EXPECT_EQ(CouperTexteListe(long_, 40), long_.substr(0, 80));
  EXPECT_EQ(CouperTexteListe("abc", 40), "abc");
  const std::uint32_t p = Creer("ÉLÉONORE-BÉRÉNICE", "Zoé");
  Choisir({{"ColProfNom", 12}, {"ColProfPrenom", 300}, {"ColProfAbreviation", 2}, {"ColProfCiv", 40}});
  ASSERT_TRUE(Imprimer({p}));
  const TPageLp& page = Services.Pages.at(0);
  // 12 pixels less two "i": ten characters, the last a ".".
  const auto noms = Colonne(page, 0);
  ASSERT_EQ(noms.size(), 2u);
  EXPECT_EQ(noms[1], "ÉLÉONORE-.");
  EXPECT_EQ(noms[0], "ColProfN");  // the long caption does not fit: the short one
  // A column narrower than two "i" prints nothing, caption included.
  EXPECT_TRUE(Visibles(Colonne(page, 312)).empty());
  EXPECT_EQ(Colonne(page, 12).at(1), "Zoé");
}

TEST_F(ListeProfesseursImp, RowsRunOnOverPagesWithTheCaptionsOnEach) {
  Numeros ps;
  for (int i = 0; i < 7; ++i) ps.push_back(Creer("NOM" + std::to_string(i), "P"));
  Choisir({{"ColProfNom", 300}});
  rapport->GetOptionsListe().AvecTitre = false;
  ASSERT_TRUE(Imprimer(ps));
  ASSERT_EQ(Services.Pages.size(), 1u);
  std::vector<TRect> cellules;
  for (const auto& t : Services.Pages[0].Textes) cellules.push_back(t.Clip);
  ASSERT_EQ(cellules.size(), 8u);
  // Room for the caption row and three rows and a half a page.
  const std::int32_t h = cellules[2].Top - cellules[1].Top;
  ASSERT_GT(h, 0);
  Services.Imprimante->ZoneEssai = {1000, cellules[1].Top + 3 * h + h / 2};
  ASSERT_TRUE(Imprimer(ps));
  const std::size_t parPage = static_cast<std::size_t>(rapport->GetOptionsOldListe().NombreLignesParPage);
  ASSERT_GE(parPage, 2u);
  ASSERT_LE(parPage, 3u);
  ASSERT_EQ(Services.Pages.size(), (ps.size() + parPage - 1) / parPage);
  std::vector<std::string> tous;
  for (std::size_t n = 0; n < Services.Pages.size(); ++n) {
    const auto noms = Colonne(Services.Pages[n], 0);
    ASSERT_EQ(noms.size(), 1 + std::min(parPage, ps.size() - n * parPage));
    EXPECT_EQ(noms[0], "Long ColProfNom");
    tous.insert(tous.end(), noms.begin() + 1, noms.end());
  }
  EXPECT_EQ(tous, (std::vector<std::string>{"NOM0", "NOM1", "NOM2", "NOM3", "NOM4", "NOM5", "NOM6"}));
}

TEST_F(ListeProfesseursImp, StatisticsMarksAndCouncils) {
  const std::uint32_t p = Creer("MARTIN", "Léa"), q = Creer("NOEL", "Jean");
  ASSERT_TRUE(ModifierTravailEnDemiJourneeProfesseurNumero(Base, p, true));
  Professeurs.Stats[p] = TStatistiquesProfesseur{.Semaines = 2, .Trous = 7};
  Professeurs.Stats[q] = TStatistiquesProfesseur{.Semaines = 0, .Trous = 7};
  Professeurs.Conseils[p] = {3, 1};
  Choisir({{"ColProfNom", 100}, {"ColProfTrouGlobal", 100}, {"ColProfTravDemi", 50}, {"ColProfCns", 200}});
  ASSERT_TRUE(Imprimer({p, q}));
  const TPageLp& page = Services.Pages.at(0);
  EXPECT_EQ(Colonne(page, 100), (std::vector<std::string>{"Long ColProfTrouGlobal",
                                                         std::string("3") + std::string(1, platform::SeparateurDecimal()) + "5",
                                                         ""}));  // R = 0: nothing
  // The mark in colour is the picture of the first teacher only.
  EXPECT_EQ(Images, (std::vector<std::string>{"CocheVerte"}));
  EXPECT_EQ(page.Images, 1);
  EXPECT_EQ(Visibles(Colonne(page, 200)).size(), 1u);  // the caption; no text
  // Councils: the count on the left half in black, the marked count in blue bold italic; the
  // caption the short one, two spaces and the text of "FicRessoTous" without session.
  std::vector<TTexteLp> conseils;
  for (const auto& t : page.Textes)
    if (t.Clip.Left >= 251) conseils.push_back(t);
  ASSERT_EQ(conseils.size(), 3u);  // the second teacher's cell is empty
  EXPECT_EQ(conseils[0].Chaine, "ColProfC  " + TraduireOuCle("FicRessoTous"));
  EXPECT_EQ(conseils[1].Chaine, "3");
  EXPECT_EQ(conseils[1].Clip.Right, 350 - 1);
  EXPECT_EQ(conseils[2].Chaine, "( 1 )");
  EXPECT_EQ(conseils[2].Couleur, clBlue);
  EXPECT_TRUE(conseils[2].Gras && conseils[2].Italique);
  // In black and white the mark is "X" and the blue turns black.
  essai::PasserEnNoirEtBlanc(*rapport, *Services.Imprimante);
  Images.clear();
  ASSERT_TRUE(Imprimer({p, q}));
  EXPECT_TRUE(Images.empty());
  std::vector<std::string> marques;
  for (const auto& t : Services.Pages.at(0).Textes)
    if (t.Clip.Left > 200 && t.Clip.Right <= 250 && !t.Chaine.empty()) marques.push_back(t.Chaine);
  EXPECT_EQ(marques, (std::vector<std::string>{"Long ColProfTravDemi", "X"}));
  for (const auto& t : Services.Pages.at(0).Textes) EXPECT_EQ(t.Couleur, clBlack) << t.Chaine;
}

TEST_F(ListeProfesseursImp, TheFamilyCaptionIsTheChosenSetsName) {
  const std::uint32_t p = Creer("MARTIN", "Léa");
  Choisir({{"ColProfFamille", 100}});
  ASSERT_TRUE(Imprimer({p}));
  EXPECT_EQ(Colonne(Services.Pages.at(0), 0).at(0), "Pôles");
  TEnTetesListeProfesseurs sans;
  sans.SessionConseil = "Trimestre 1";
  TLigneCatalogueColonne l;
  l.TitreCourt = "Cns";
  EXPECT_EQ(TitreColonneListeProfesseurs(sans, "ColProfFamille", l), TraduireOuCle("WinAffFamilleFamille"));
  EXPECT_EQ(TitreColonneListeProfesseurs(sans, "ColProfCns", l), "Cns  Tr");
  EXPECT_EQ(TitreColonneListeProfesseurs(sans, "ColProfNom", l), std::nullopt);
}

TEST_F(ListeProfesseursImp, ThePeriodIsInTheTitleForTheRunOnly) {
  const std::uint32_t p = Creer("MARTIN", "Léa");
  Choisir({{"ColProfNom", 100}});
  std::string titreImprime;
  TDemandeListeRessource d;
  d.PeriodeDansLeTitre = true;
  d.Periode = TPeriodeTitreImp{false, " Trimestre 1 "};
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, d, [&] {
    titreImprime = rapport->GetOptionsListe().Titre;
    return LignesListeProfesseurs(Base, &Professeurs, {p});
  }));
  EXPECT_EQ(titreImprime, "Liste des professeurs (Trimestre 1)");
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Liste des professeurs");
  // An error while filling, or no row: the title comes back, the wait box closes, the
  // printable holds no row.
  EXPECT_THROW((void)ImprimerListeRessources(*rapport, *imprimable, d,
                                             []() -> std::vector<TLigneListeRessource> { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Liste des professeurs");
  EXPECT_FALSE(Services.Ouverte);
  EXPECT_THROW((void)Imprimer({}, d), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "Liste des professeurs");
  EXPECT_FALSE(Services.Ouverte);
  EXPECT_EQ(imprimable->LigneCourante(), nullptr);
  // Without the option, or without a period, the title stays.
  d.Periode.reset();
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, d, [&] {
    titreImprime = rapport->GetOptionsListe().Titre;
    return LignesListeProfesseurs(Base, &Professeurs, {p});
  }));
  EXPECT_EQ(titreImprime, "Liste des professeurs");
}

TEST_F(ListeProfesseursImp, TheTitleNamesThePeriodTheDisplaysShow) {
  // The school's default periods: the whole year is the one shown; without a calendar the
  // title names no period.
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(Base);
  ASSERT_NE(annee, 0u);
  DomaineAffiche(Contexte, Base->GetNumero()).PeriodeCourante = annee;
  ASSERT_EQ(TCalendrier::Nombre(Base), 0u);
  EXPECT_FALSE(PeriodeTitreListe(Base).has_value());
  ASSERT_TRUE(CreerCalendrier(Base, "Collège", 0, 1));
  const std::optional<TPeriodeTitreImp> p = PeriodeTitreListe(Base);
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(p->AnneeComplete);
  EXPECT_EQ(TOutilsListe::TitreAvecPeriode("Liste", p), "Liste (" + TraduireOuCle("WinPeriodeAnneeComplete") + ")");
  EXPECT_EQ(PlusieursPeriodesListe(Base), TPeriode::Nombre(Base) > 1);
  // A period that does not exist: no period, the title unchanged.
  DomaineAffiche(Contexte, Base->GetNumero()).PeriodeCourante = 999;
  EXPECT_FALSE(PeriodeTitreListe(Base).has_value());
}

TEST_F(ListeProfesseursImp, TheDialogsOptionRefusalAndColumns) {
  // The option: true by default, read back as written.
  EXPECT_TRUE(LirePeriodeDansLeTitre(nullptr));
  auto sac = CreerPossede<TProprietes>();
  EXPECT_TRUE(LirePeriodeDansLeTitre(sac.get()));
  EcrirePeriodeDansLeTitre(*sac, false);
  EXPECT_FALSE(LirePeriodeDansLeTitre(sac.get()));
  // The school's teachers print; a base with its two default teachers only refuses.
  EXPECT_EQ(TexteRefusListe(DeclarationListeProfesseurs, Base), "");
  TContexteApplication vide{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* autre = essai::OuvrirBaseProduitEssai(vide, Dossier / "vide.ZOK");
  ASSERT_EQ(TAccesProfesseurs::Nombre(autre), 2u);
  EXPECT_EQ(TexteRefusListe(DeclarationListeProfesseurs, autre), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The half-board column offered and chosen with half-board only; the service-hours
  // maximum with the distribution tab only.
  (void)Colonnes.Ajouter(modeLp, ListeImpProfesseurs, "ColProfBidon", vueLp, 0);
  const auto options = [&](const char* id) {
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), modeLp, ListeImpProfesseurs, id, n));
    return Colonnes.OptionsLigne(n) & vueLp;
  };
  PreparerColonnesListeProfesseurs(Colonnes.Catalogue(), modeLp, false, false);
  EXPECT_EQ(options("ColProfDemiPension"), 0);
  EXPECT_EQ(options("ColProfHSMax"), BitColonneAffichee);
  EXPECT_EQ(options("ColProfBidon"), 0);
  PreparerColonnesListeProfesseurs(Colonnes.Catalogue(), modeLp, true, true);
  EXPECT_EQ(options("ColProfDemiPension"), vueLp);
  EXPECT_EQ(options("ColProfHSMax"), vueLp);
}

}  // namespace brevanor::test
