// The meeting wish forms' rows on a school built by the product's orders with invented
// families: the families' lists and sheets, the teachers' lists and newspaper-column sheets,
// their options, and the minute grid both sheets draw.
#include <gtest/gtest.h>

#include <set>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/OutilsImpression.h"
#include "print/lists/meetings/DesiderataProfesseurImp.h"
#include "print/lists/OutilsRencontresImp.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class DesiderataRencontresImp : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-desiderata-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "desiderata.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 6, 2, 1), Ecole))
        << Ecole.Erreur;
    r.base = Base;
    Familles.Base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  void Voeu(std::size_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables, std::uint8_t voeuProf = 1) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    m.Session = 1;
    m.Professeur = Ecole.Professeurs[professeur % Ecole.Professeurs.size()];
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Duree = 10;
    m.VoeuProfesseur = voeuProf;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
  }
  // A family: a student of a class with its two guardians.
  struct TFamille {
    std::uint32_t Eleve, G1, G2;
  };
  TFamille Famille(const std::string& nom, std::size_t classe, bool separees = false, std::uint32_t g1 = 0,
                   std::uint32_t g2 = 0) {
    TFamille f{Familles.Eleve(nom, "Léo", Ecole.Classes[classe]), g1, g2};
    if (f.G1 == 0) f.G1 = Familles.Responsable(nom, "Anne", "3 rue des Lilas", "75011");
    if (f.G2 == 0) f.G2 = Familles.Responsable(nom, "Marc");
    Familles.Lier(f.Eleve, f.G1, f.G2, separees);
    return f;
  }
  std::vector<TLigneListeRessource> Parents(std::int32_t genre, const std::vector<std::uint32_t>& ressources,
                                            std::int32_t L, const TOptionsDesiderata& o, bool* colonnes = nullptr) {
    TContenuDesiderataParentsElevesImp c(Base, &r, &r, genre);
    c.Options = o;
    auto lignes = c.Lignes(ressources, L, o.UneListe);
    if (colonnes != nullptr) colonnes[0] = c.ColonneEleve, colonnes[1] = c.ColonneResponsables;
    return lignes;
  }
  static std::vector<std::int32_t> Sortes(const std::vector<TLigneListeRessource>& lignes) {
    std::vector<std::int32_t> s;
    for (const auto& l : lignes) s.push_back(l.Sorte);
    return s;
  }
  static std::int64_t Compter(const std::vector<TLigneListeRessource>& lignes, std::int32_t sorte) {
    return std::count_if(lignes.begin(), lignes.end(), [sorte](const auto& l) { return l.Sorte == sorte; });
  }
  static TOptionsDesiderata Liste() { return LireOptionsDesiderata(nullptr, false, 0, 0); }
  static TOptionsDesiderata Fiche() {
    TOptionsDesiderata o = Liste();
    o.ModeListe = false;
    return o;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TRencontresEssai r;
  TFamillesEssai Familles;
};

// ---- Families' lists

TEST_F(DesiderataRencontresImp, FamilyListTitledForASingleStudentAndCommonWithColumnsForSeveral) {
  const TFamille a = Famille("MARTIN", 0), b = Famille("ROUX", 1);
  Voeu(0, a.Eleve, {a.G1, a.G2});
  Voeu(1, b.Eleve, {b.G1});
  bool colonnes[2] = {true, true};
  // One student without separate meetings: a title naming the guardians and the student, no
  // student or guardians column.
  const auto une = Parents(GenreRencontreEleves, {a.Eleve}, 20, Liste(), colonnes);
  ASSERT_GE(une.size(), 5u);
  EXPECT_EQ(une[0].Sorte, SorteTListeDes);
  EXPECT_NE(une[0].Textes[0].find("MARTIN"), std::string::npos);
  EXPECT_NE(une[0].Textes[0].find(TraduireOuCle("WinConstEleve") + " : MARTIN Léo"), std::string::npos) << une[0].Textes[0];
  EXPECT_EQ(une[0].Valeurs[DesEleve], a.Eleve);
  const auto sortes = Sortes(une);
  EXPECT_EQ((std::vector<std::int32_t>(sortes.begin() + 1, sortes.begin() + 5)),
            (std::vector<std::int32_t>{SorteBlancheDes, SorteTCol1Des, SorteTCol2Des, SorteListeDes}));
  EXPECT_FALSE(colonnes[0]);
  EXPECT_FALSE(colonnes[1]);
  // Two students: one list of both, untitled, with both columns.
  const auto deux = Parents(GenreRencontreEleves, {a.Eleve, b.Eleve}, 20, Liste(), colonnes);
  EXPECT_EQ(deux[0].Sorte, SorteTCol1Des);
  EXPECT_EQ(Compter(deux, SorteListeDes), 2);
  EXPECT_TRUE(colonnes[0]);
  EXPECT_TRUE(colonnes[1]);
  // One list each: each titled, on its own pages, naming its student's document.
  TOptionsDesiderata chacun = Liste();
  chacun.UneListe = true;
  const auto chacune = Parents(GenreRencontreEleves, {a.Eleve, b.Eleve}, 20, chacun);
  ASSERT_EQ(chacune.size(), 40u);
  EXPECT_EQ(chacune[20].Sorte, SorteTListeDes);
  EXPECT_EQ(chacune[20].Ressource, b.Eleve);
  EXPECT_EQ(chacune[20].GenreImp, GenreImpEleve);
}

TEST_F(DesiderataRencontresImp, FamilyListWishWithFewerThanFourFreeRowsGoesToANewPageUnderItsHeaders) {
  const TFamille a = Famille("MARTIN", 0);
  for (int k = 0; k < 5; ++k) Voeu(static_cast<std::size_t>(k), a.Eleve, {a.G1, a.G2});
  const std::int32_t L = 10;
  const auto lignes = Parents(GenreRencontreEleves, {a.Eleve}, L, Liste());
  ASSERT_EQ(lignes.size() % L, 0u);
  // Title, blank and two header rows, then three wishes: the fourth would leave three rows.
  for (std::size_t i : {4u, 5u, 6u}) EXPECT_EQ(lignes[i].Sorte, SorteListeDes) << i;
  EXPECT_EQ(lignes[7].Sorte, SorteBlancheDes);
  const auto sortes = Sortes(lignes);
  EXPECT_EQ((std::vector<std::int32_t>(sortes.begin() + 10, sortes.begin() + 16)),
            (std::vector<std::int32_t>{SorteTListeDes, SorteBlancheDes, SorteTCol1Des, SorteTCol2Des, SorteListeDes,
                                       SorteListeDes}));
  EXPECT_EQ(Compter(lignes, SorteListeDes), 5);
  // A page too short for the headings, one wish and three free rows is refused.
  EXPECT_THROW(Parents(GenreRencontreEleves, {a.Eleve}, 7, Liste()), EExceptionImpressionImpossibleEspace);
}

TEST_F(DesiderataRencontresImp, GuardiansDisplayListsOnePerGuardianTitledWithItsFullName) {
  const TFamille a = Famille("MARTIN", 0);
  Voeu(0, a.Eleve, {a.G1});
  Voeu(1, a.Eleve, {a.G2});
  TOptionsDesiderata o = Liste();
  o.UneListe = true;
  const auto lignes = Parents(GenreRencontreResponsables, {a.G1, a.G2}, 10, o);
  ASSERT_EQ(lignes.size(), 20u);
  EXPECT_EQ(lignes[0].Textes[0], AdresseResponsable(Base, a.G1).front());
  EXPECT_EQ(lignes[10].Textes[0], AdresseResponsable(Base, a.G2).front());
  // The documents are the guardians'.
  EXPECT_EQ(lignes[10].Ressource, a.G2);
  EXPECT_EQ(lignes[10].GenreImp, GenreImpResponsable);
}

// ---- Families' sheets

TEST_F(DesiderataRencontresImp, SheetOfTwoChildrenOnePerGuardianMoreWishesFirst) {
  const TFamille a = Famille("MARTIN", 0);
  const std::uint32_t cadet = Familles.Eleve("MARTIN", "Zoé", Ecole.Classes[1]);
  Familles.Lier(cadet, a.G1, a.G2);
  Voeu(0, a.Eleve, {a.G1, a.G2});
  Voeu(1, cadet, {a.G1, a.G2});
  Voeu(2, cadet, {a.G1, a.G2});
  const std::int32_t L = 40;
  // From the students display both children name the same two guardians: each guardian gets
  // one sheet, the reminder naming the other.
  const auto lignes = Parents(GenreRencontreEleves, {a.Eleve, cadet}, L, Fiche());
  ASSERT_EQ(lignes.size(), 2u * L);
  for (std::size_t debut : {0u, 40u}) {
    const auto& e = lignes[debut];
    EXPECT_EQ(e.Sorte, SorteEnteteDes);
    EXPECT_EQ(e.Valeurs[DesNombrePages], 1u);
    const auto h = static_cast<std::size_t>(e.Valeurs[DesLignesEntete]);
    const auto& legende = lignes[debut + h];
    EXPECT_EQ(legende.Sorte, SorteLegendeDes);
    EXPECT_EQ(legende.Valeurs[DesIndice], 2u);
    EXPECT_EQ(legende.Valeurs[DesRappel], 1u);
    // One body block for the pair: two wishes at most, four rows more.
    const auto& corps = lignes[debut + h + 7 + 1 + 1];
    EXPECT_EQ(corps.Sorte, SorteFicheDes);
    EXPECT_EQ(corps.Valeurs[DesIndice], 0u);
  }
  EXPECT_EQ(lignes[0].Valeurs[DesResponsable], a.G1);
  EXPECT_EQ(lignes[40].Valeurs[DesResponsable], a.G2);
  const TSourceDesiderataParents s{Base, &r, &r, GenreRencontreEleves};
  EXPECT_EQ(ElevesFicheDesiderata(s, a.G1, a.G2, 3), (std::vector<std::uint32_t>{cadet, a.Eleve}));
  // On a tie the second comes first; more wishes first again.
  Voeu(3, a.Eleve, {a.G1, a.G2});
  EXPECT_EQ(ElevesFicheDesiderata(s, a.G1, a.G2, 3), (std::vector<std::uint32_t>{cadet, a.Eleve}));
  Voeu(4, a.Eleve, {a.G1, a.G2});
  EXPECT_EQ(ElevesFicheDesiderata(s, a.G1, a.G2, 3), (std::vector<std::uint32_t>{a.Eleve, cadet}));
}

TEST_F(DesiderataRencontresImp, SheetGridNeedsSixtyMillimetresElseStartsAPage) {
  const TFamille a = Famille("MARTIN", 0);
  Voeu(0, a.Eleve, {a.G1, a.G2});
  TOptionsDesiderata o = Fiche();
  o.SaisieIndisponibilites = true;
  o.BTexteIntroduction = false;
  o.EnveloppeAFenetre = false;
  // The header (7 + 5 rows), the legend with the reminder (9), one student's block (4): 25 rows
  // used. Each guardian gets its sheet.
  struct TCas {
    std::int32_t L;
    double Hauteur;
    bool MemePage;
  } cas[] = {{34, 60, true}, {34, 50, false}, {30, 60, false}};
  for (const TCas& c : cas) {
    TContenuDesiderataParentsElevesImp contenu(Base, &r, &r, GenreRencontreEleves);
    contenu.Options = o;
    // Rows of the given height: the printable's measures are not known without a report.
    const TSourceDesiderataParents s{Base, &r, &r, GenreRencontreEleves};
    TPagesDesiderataParents pages(s, o, c.L);
    pages.HauteurLigne = c.Hauteur;
    pages.ImprimerParEleves({a.Eleve});
    const auto lignes = pages.Lignes();
    const auto grille = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Sorte == SorteGrilleDes; });
    ASSERT_NE(grille, lignes.end());
    const auto n = static_cast<std::int32_t>(grille - lignes.begin());
    SCOPED_TRACE(std::to_string(c.L) + " " + std::to_string(c.Hauteur));
    if (c.MemePage) {
      EXPECT_EQ(n, 25 + 2);
      EXPECT_EQ(lignes.size(), 2u * static_cast<std::size_t>(c.L));
      EXPECT_EQ(lignes[0].Valeurs[DesNombrePages], 1u);
    } else {
      // A new page under a one-row header, counted on the sheet's first row.
      EXPECT_EQ(n, c.L + 1);
      EXPECT_EQ(lignes[static_cast<std::size_t>(c.L)].Sorte, SorteEnteteDes);
      EXPECT_EQ(lignes[static_cast<std::size_t>(c.L)].Valeurs[DesPage], 2u);
      EXPECT_EQ(lignes[0].Valeurs[DesNombrePages], 2u);
      EXPECT_EQ(grille->Valeurs[DesIndice], 1u);
    }
  }
}

TEST_F(DesiderataRencontresImp, SheetsSkipUnsummonedGuardiansAndRefuseBlocksLargerThanAPage) {
  const TFamille a = Famille("MARTIN", 0);
  const TFamille seul = Famille("ROUX", 1);
  for (int k = 0; k < 30; ++k) Voeu(static_cast<std::size_t>(k), seul.Eleve, {seul.G1, seul.G2});
  // A guardian without any child in the session's classes is not summoned.
  const std::uint32_t ailleurs = Familles.Responsable("NOEL", "Paul");
  EXPECT_THROW(Parents(GenreRencontreResponsables, {ailleurs}, 40, Fiche()), EExceptionImpressionAnnoncee);
  const auto deux = Parents(GenreRencontreResponsables, {ailleurs, a.G1}, 40, Fiche());
  ASSERT_EQ(deux.size(), 40u);
  EXPECT_EQ(deux[0].Valeurs[DesResponsable], a.G1);
  // Thirty wishes of one child cannot be drawn on a page of 30 rows: refused, never cut.
  EXPECT_THROW(Parents(GenreRencontreEleves, {seul.Eleve}, 30, Fiche()), EExceptionImpressionImpossibleEspace);
}

// ---- Teachers

TEST_F(DesiderataRencontresImp, TeacherListTitledForOneTeacherWithTeacherColumnForSeveral) {
  const TFamille a = Famille("MARTIN", 0);
  const std::uint32_t e = Familles.Eleve("ROUX", "Léa", Ecole.Classes[1]);
  const std::uint32_t g2 = Familles.Responsable("ROUX", "Luc");
  Familles.Lier(e, 0, g2);
  Voeu(0, a.Eleve, {a.G1, a.G2}, 2);
  Voeu(0, e, {g2});
  Voeu(1, a.Eleve, {a.G1});
  TContenuDesiderataProfesseurImp c(Base, &r, &r);
  c.Options = LireOptionsDesiderata(nullptr, true, 0, 0);
  const auto une = c.Lignes({Ecole.Professeurs[0]}, 20, false);
  EXPECT_FALSE(c.ColonneProfesseur);
  ASSERT_GE(une.size(), 6u);
  EXPECT_EQ(une[0].Sorte, SorteT3Dp);
  EXPECT_EQ(une[0].Textes[2], RognerImp(NomProfesseurRencontre(Base, Ecole.Professeurs[0], 9)));
  std::vector<const TLigneListeRessource*> voeux;
  for (const auto& l : une)
    if (l.Sorte == SorteT2Dp) voeux.push_back(&l);
  ASSERT_EQ(voeux.size(), 2u);
  // Ordered by class; the teacher's level marked; a student with only a second guardian shows
  // no guardians.
  EXPECT_NE(voeux[0]->Textes[4].find("MARTIN"), std::string::npos);
  EXPECT_NE(voeux[0]->Textes[4].find(", "), std::string::npos);
  EXPECT_EQ(voeux[0]->Textes[9], "X");
  EXPECT_EQ(voeux[1]->Textes[4], "");
  EXPECT_EQ(voeux[1]->Textes[6], "10 mn");
  // Several teachers without one list each: no title, the teacher column.
  const auto toutes = c.Lignes({Ecole.Professeurs[0], Ecole.Professeurs[1]}, 20, false);
  EXPECT_TRUE(c.ColonneProfesseur);
  EXPECT_EQ(toutes[0].Sorte, SorteC1Dp);
  EXPECT_EQ(std::count_if(toutes.begin(), toutes.end(), [](const auto& l) { return l.Sorte == SorteT2Dp; }), 3);
}

TEST_F(DesiderataRencontresImp, TeacherSheetNewspaperColumnsKeepAStudentsGuardianRowsTogether) {
  TOptionsDesiderata o = LireOptionsDesiderata(nullptr, true, 0, 0);
  o.ModeListe = false;
  o.BTexteIntroduction = false;
  // Students of one class, the sixth one's guardians met separately.
  std::vector<std::uint32_t> eleves;
  for (int k = 0; k < 6; ++k) {
    const TFamille f = Famille("ELEVE" + std::to_string(k), 0, k == 5);
    eleves.push_back(f.Eleve);
    Voeu(0, f.Eleve, k == 5 ? std::vector<std::uint32_t>{f.G1} : std::vector<std::uint32_t>{f.G1, f.G2});
    if (k == 5) Voeu(0, f.Eleve, {f.G2});
  }
  const std::int32_t L = 25;
  TPagesDesiderataProfesseur pages(Base, o, L);
  TContexteFicheProfesseur x;
  x.Session = r.LaSession;
  pages.AjouterFiche(r.TableVoeux(r.RencontresProfesseur(1, Ecole.Professeurs[0]), "ColClasse"), Ecole.Professeurs[0], x, 1,
                     50);
  const auto lignes = pages.Lignes();
  // Header 8 rows, legend 9, a blank, the two column headers.
  const auto c2 = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Sorte == SorteC2Dp; });
  ASSERT_NE(c2, lignes.end());
  const auto h = static_cast<std::size_t>(c2 - lignes.begin());
  EXPECT_EQ(h, 19u);
  // Left group: the class and four students fill the page; the right group takes the fifth
  // and the sixth's three rows, its headers marked.
  EXPECT_EQ(lignes[h + 1].Sorte, SorteT2CDp);
  EXPECT_EQ(lignes[h - 1].Textes[11], "X");
  EXPECT_EQ(lignes[h].Textes[12], "X");
  std::vector<std::string> droite;
  for (std::size_t i = h + 1; i < static_cast<std::size_t>(L); ++i)
    if (!lignes[i].Textes[11].empty()) droite.push_back(lignes[i].Textes[12]);
  EXPECT_EQ(droite, (std::vector<std::string>{"T2", "T2E", "T2R1", "T2R1"}));
  // The sixth student's second meeting fits in neither group: a new page under its teacher's
  // name, its three rows together in the left group; that page's headers are not marked.
  ASSERT_EQ(lignes.size(), 2u * L);
  EXPECT_EQ(lignes[L].Sorte, SorteR1Dp);
  EXPECT_EQ(lignes[0].Valeurs[DpNombrePages], 2u);
  EXPECT_EQ(lignes[L].Valeurs[DpPage], 2u);
  EXPECT_EQ(lignes[L + 3].Sorte, SorteC2Dp);
  EXPECT_EQ(lignes[L + 3].Textes[12], "");
  EXPECT_EQ((std::vector<std::int32_t>{lignes[L + 4].Sorte, lignes[L + 5].Sorte, lignes[L + 6].Sorte}),
            (std::vector<std::int32_t>{SorteT2EDp, SorteT2R1Dp, SorteT2R1Dp}));
}

TEST_F(DesiderataRencontresImp, TeacherSheetDurationSentenceWithoutDurationColumns) {
  const TFamille a = Famille("MARTIN", 0);
  Voeu(0, a.Eleve, {a.G1, a.G2});
  r.LaSession.DureeRencontre = 15;
  TOptionsDesiderata o = LireOptionsDesiderata(nullptr, true, 0, 0);
  o.ModeListe = false;
  for (bool duree : {true, false}) {
    o.DureeRencontre = duree;
    TPagesDesiderataProfesseur pages(Base, o, 40);
    TContexteFicheProfesseur x;
    x.Session = r.LaSession;
    pages.AjouterFiche(r.TableVoeux(r.RencontresProfesseur(1, Ecole.Professeurs[0]), "ColClasse"), Ecole.Professeurs[0], x,
                       2, 50);
    const auto lignes = pages.Lignes();
    const auto d = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Sorte == SorteDDp; });
    ASSERT_NE(d, lignes.end());
    if (duree) {
      EXPECT_EQ(d->Textes[2], TraduireOuCle("FicImpDesiderataProfesseurDureeParDefaut") + " 15 mn, ");
      EXPECT_FALSE(d->Textes[12].empty());
    } else {
      EXPECT_EQ(d->Textes[2], TraduireOuCle("FicImpDesiderataProfesseurDureeRencontre") + " 15 mn.");
      EXPECT_TRUE(d->Textes[3].empty());
    }
  }
}

// ---- Options and the grid

TEST_F(DesiderataRencontresImp, OptionsEachModeInItsBagAReturnDateThatIsNoDateGivesTheDefault) {
  const double aujourdhui = platform::EncoderDate(2027, 7, 10), fin = platform::EncoderDate(2027, 7, 4);
  TOptionsDesiderata o = LireOptionsDesiderata(nullptr, false, aujourdhui, fin);
  // Later than the year's end: its last day.
  EXPECT_EQ(o.DateRetour, fin);
  o.ModeListe = false;
  o.UneListe = true;
  o.PrenomProf = false;
  o.DateRetour = platform::EncoderDate(2027, 3, 12);
  o.TexteIntroduction = TexteUneLigneDesiderata("Madame, Monsieur,\r\nveuillez trouver\r\n  ci-joint");
  EXPECT_EQ(o.TexteIntroduction, "Madame, Monsieur, veuillez trouver ci-joint");
  auto sac = CreerPossede<TProprietes>();
  EcrireOptionsDesiderata(*sac, o, false);
  EXPECT_TRUE(sac->LireBooleen("BrancheDesiderata.UneListeParEleve", false));
  EXPECT_FALSE(sac->LireBooleen("BrancheRensignement.Corps.PrenomProf", true));
  EXPECT_EQ(sac->LireChaine("BrancheRensignement.EnTete.DateRetour", ""), periodes::TexteDateCourte(o.DateRetour));
  const TOptionsDesiderata lu = LireOptionsDesiderata(sac.get(), false, aujourdhui, fin);
  EXPECT_FALSE(lu.ModeListe);
  EXPECT_TRUE(lu.UneListe);
  EXPECT_TRUE(lu.PrenomProfListe);
  EXPECT_FALSE(lu.PrenomProf);
  EXPECT_EQ(lu.DateRetour, o.DateRetour);
  EXPECT_EQ(lu.TexteIntroduction, o.TexteIntroduction);
  sac->Modifier("BrancheRensignement.EnTete.DateRetour", ValeurPropChaine("le 12 mars"));
  EXPECT_EQ(LireOptionsDesiderata(sac.get(), false, aujourdhui, fin).DateRetour, fin);
  // The teachers' print keeps its own legend default.
  EXPECT_EQ(LireOptionsDesiderata(nullptr, true, 0, 0).TexteFacultative,
            TraduireOuCle("FicImpDesiderataProfesseurLegendeFacultative"));
}

TEST_F(DesiderataRencontresImp, MinuteGridHourColumnsShareSixthsBelowSixHours) {
  struct TCas {
    std::int32_t Debut, Duree;
    std::vector<std::int32_t> Heures;
    std::int32_t Parts;
  } cas[] = {{8 * 60, 120, {480, 540}, 6}, {8 * 60 + 30, 90, {480, 540}, 6}, {8 * 60, 480, {}, 8}};
  for (const TCas& c : cas) {
    const TSessionRencontreImp s{"", 0, c.Debut, c.Duree};
    const auto heures = HeuresGrilleMinutes(s);
    if (!c.Heures.empty()) EXPECT_EQ(heures, c.Heures);
    else EXPECT_EQ(heures.size(), 8u);
    TPageEnregistree page(essai::MesureUnitaire(), 2000, 2000);
    const TRect r{100, 100, 1300, 1100};
    DessinerGrilleMinutesRencontre(page, r, s);
    const std::int32_t etiquette = page.LargeurTexte("---50 min---");
    const std::int32_t lc = (r.Largeur() - etiquette) / c.Parts;
    std::set<std::int32_t> verticales;
    for (const TOperationImp& o : page.Operations())
      if (o.Genre == TOperationImp::Ligne && o.Rect.Left == o.Rect.Right) verticales.insert(o.Rect.Left);
    std::set<std::int32_t> attendues;
    for (std::size_t k = 0; k <= heures.size(); ++k) attendues.insert(r.Left + etiquette + static_cast<std::int32_t>(k) * lc);
    EXPECT_EQ(verticales, attendues) << c.Debut << " " << c.Duree;
  }
}

}  // namespace
}  // namespace brevanor::test
