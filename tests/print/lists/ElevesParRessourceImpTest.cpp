// The student lists per resource on a school built by the product's orders, printed onto
// recorded pages: each student once, the tables and their titles, the documents per resource,
// the filtered catalogue of the dialog, the target rule and the e-mail and paper copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ElevesParRessourceImp.h"
#include "print/lists/OutilsListesImp.h"
#include "print/timetables/OptionsEmploi.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

constexpr std::uint8_t modeEl = 4;

class ElevesParRessourceImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    std::int32_t ordre = 0;
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-eleves-res-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "liste.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(12, 2, 3, 2, 2), Ecole))
        << Ecole.Erreur;
    for (const char* id : ColonnesOffertesElevesParRessource) (void)Colonnes.Ajouter(modeEl, ListeImpEleves, id, Vue, ++ordre);
    (void)Colonnes.Ajouter(modeEl, ListeImpEleves, "ColEleveSexe", Vue, ++ordre);
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    eleves = Creer<TImprimableElevesParRessource>(*rapport, Base, Organisateur, Colonnes.Catalogue(), modeEl);
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().AvecTitre = false;
    Choisir({{"ColEleveNom", 600}, {"ColEleveClasse", 300}});
  }
  std::uint32_t Eleve(const std::string& nom, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r));
    Liberer(r);
    const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    for (const auto& [genre, numero] : ressources) {
      r = nullptr;
      EXPECT_TRUE(CreerRelationRessourceEleve(Base, numero, eleve, genre, &r));
      Liberer(r);
    }
    return eleve;
  }
  bool Imprimer(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> ressources) {
    eleves->Ressources.Vider();
    for (const auto& [n, g] : ressources) eleves->Ressources.Ajouter(n, g);
    return rapport->Lancer(false);
  }
  std::vector<std::string> Textes(std::size_t page) const {
    std::vector<std::string> t;
    for (const auto& x : Services.Pages.at(page).Libres) {
      std::string c = x.Chaine;
      while (!c.empty() && c.back() == ' ') c.pop_back();
      if (!c.empty()) t.push_back(c);
    }
    return t;
  }
  static bool Contient(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  TOptionsElevesParRessource& Options() { return eleves->GetOptionsEleves(); }

  TImprimableElevesParRessource* eleves = nullptr;
};

TEST_F(ElevesParRessourceImp, OverlappingResourcesListEachStudentOnceInSortOrder) {
  const std::uint32_t c1 = Ecole.Classes[0], c1a = Ecole.Parties[0];
  const std::uint32_t b = Eleve("BERNARD", {{GenreClasse, c1}, {GenrePartieDeClasse, c1a}});
  const std::uint32_t a = Eleve("ARNAUD", {{GenreClasse, c1}});
  const std::uint32_t d = Eleve("DUVAL", {{GenreClasse, Ecole.Classes[1]}});
  TTableRessourcesImp t;
  t.Ajouter(c1a, GenreImpPartie);
  t.Ajouter(c1, GenreImpClasse);
  EXPECT_EQ(ElevesDesRessourcesImp(Base, t, ColEleveNom), (std::vector<std::uint32_t>{a, b}));
  (void)d;

  ASSERT_TRUE(Imprimer({{c1a, GenreImpPartie}, {c1, GenreImpClasse}}));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const auto t1 = Textes(0);
  EXPECT_TRUE(Contient(t1, TraduireOuCle("FicImpElevesNombreDEleves") + " : 2"));
  EXPECT_EQ(std::count(t1.begin(), t1.end(), "BERNARD"), 1);
  const auto ia = std::find(t1.begin(), t1.end(), "ARNAUD"), ib = std::find(t1.begin(), t1.end(), "BERNARD");
  EXPECT_LT(ia, ib);
  EXPECT_FALSE(Contient(t1, "DUVAL"));
  // The chosen columns' captions, the hidden one never.
  EXPECT_EQ(std::count(t1.begin(), t1.end(), TAccesClasses::GetNom(Base, c1)), 2);
}

TEST_F(ElevesParRessourceImp, OneTablePerResourceWithItsTitleAndAnEmptyOneStillPrintsItsCaptions) {
  const std::uint32_t c1 = Ecole.Classes[0], c2 = Ecole.Classes[1];
  (void)Eleve("ARNAUD", {{GenreClasse, c1}});
  Options().UneListeParRessource = true;
  Options().AutoriserSautPageAnticipe = true;
  ASSERT_TRUE(Imprimer({{c1, GenreImpClasse}, {c2, GenreImpClasse}}));
  ASSERT_EQ(Services.Pages.size(), 2u);
  const std::string classe = TraduireOuCle("FicAffPartiesElevesDeLaClasse");
  // No main teacher: no " - " part.
  EXPECT_TRUE(Contient(Textes(0), classe + " " + TAccesClasses::GetNom(Base, c1) + " (1)"));
  const auto vide = Textes(1);
  EXPECT_TRUE(Contient(vide, classe + " " + TAccesClasses::GetNom(Base, c2) + " (0)"));
  ASSERT_FALSE(vide.empty());
  EXPECT_EQ(vide.size(), 1u + 2u);  // the title and the two column captions

  // Documents per resource: a new one where the resource changes.
  bool nouveau = false;
  EXPECT_EQ(eleves->GetNomDocument(1, nouveau), TAccesClasses::GetNom(Base, c1));
  EXPECT_TRUE(nouveau);
  EXPECT_EQ(eleves->GetNomDocument(2, nouveau), TAccesClasses::GetNom(Base, c2));
  EXPECT_TRUE(nouveau);
  EXPECT_EQ(eleves->GetNomDocument(3, nouveau), "");
  EXPECT_FALSE(nouveau);

  // Without the page break the tables follow each other on one page.
  Options().AutoriserSautPageAnticipe = false;
  ASSERT_TRUE(Imprimer({{c1, GenreImpClasse}, {c2, GenreImpClasse}}));
  EXPECT_EQ(Services.Pages.size(), 1u);
}

TEST_F(ElevesParRessourceImp, MainTeachersFollowTheClassName) {
  const std::uint32_t c1 = Ecole.Classes[0], p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c1, p1, false));
  const std::string n1 = NomProfesseurImp(Base, p1, 5), n2 = NomProfesseurImp(Base, p2, 5);
  EXPECT_EQ(TexteProfesseursPrincipauxImp(Base, c1), " - " + TraduireOuCle("FicImpEleves_RS_ProfesseurPrincipal") +
                                                        " : " + n1);
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c1, p2, true));
  EXPECT_EQ(TexteProfesseursPrincipauxImp(Base, c1),
            " - " + TraduireOuCle("FicImpEleves_RS_ProfesseursPrincipaux") + " : " + n1 + ", " + n2);
  EXPECT_EQ(TexteProfesseursPrincipauxImp(Base, Ecole.Classes[1]), "");
}

TEST_F(ElevesParRessourceImp, LongTablesRunOnWithTheContinuationMark) {
  const std::uint32_t c1 = Ecole.Classes[0];
  for (int i = 0; i < 120; ++i) (void)Eleve("E" + std::to_string(100 + i), {{GenreClasse, c1}});
  Options().UneListeParRessource = true;
  ASSERT_TRUE(Imprimer({{c1, GenreImpClasse}}));
  ASSERT_GE(Services.Pages.size(), 2u);
  const std::string titre = TraduireOuCle("FicAffPartiesElevesDeLaClasse") + " " + TAccesClasses::GetNom(Base, c1) +
                            " (120)";
  EXPECT_TRUE(Contient(Textes(0), titre));
  EXPECT_TRUE(Contient(Textes(1), titre + " " + TraduireOuCle("WinImpressionSuite")));
  std::int32_t lignes = 0;
  for (std::size_t p = 0; p < Services.Pages.size(); ++p)
    for (const auto& t : Textes(p)) lignes += t.size() == 4 && t[0] == 'E' && std::isdigit(static_cast<unsigned char>(t[1])) ? 1 : 0;
  EXPECT_EQ(lignes, 120);
}

TEST_F(ElevesParRessourceImp, OptionsReadTheirOwnKeysAfterTheInheritedOnes) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  Options().UneListeParRessource = true;
  Options().AvecNomPartition = true;
  Options().EcrireProprietes(*sac);
  TOptionsElevesParRessource lues;
  lues.LireProprietes(*sac);
  EXPECT_TRUE(lues.UneListeParRessource);
  EXPECT_TRUE(lues.AvecNomPartition);
  TPossede<TProprietes> vide = CreerPossede<TProprietes>();
  lues.LireProprietes(*vide);  // an absent key keeps the value
  EXPECT_TRUE(lues.UneListeParRessource);
}

TEST_F(ElevesParRessourceImp, TheDialogSeesOnlyTheSevenColumnsAndNeverChangesTheCatalogue) {
  ICatalogueColonnes& brut = Colonnes.Catalogue();
  TCatalogueColonnesElevesParRessource vue(brut, modeEl);
  const auto ids = [](ICatalogueColonnes& c) {
    std::vector<std::string> r;
    for (std::uint32_t n : LignesColonnesImprimees(c, modeEl, ListeImpEleves)) r.push_back(c.Lire(n).Identifiant);
    return r;
  };
  const auto avant = ids(brut);
  EXPECT_TRUE(std::find(avant.begin(), avant.end(), "ColEleveSexe") != avant.end());
  const auto vus = ids(vue);
  EXPECT_EQ(vus.size(), 7u);
  EXPECT_TRUE(std::find(vus.begin(), vus.end(), "ColEleveSexe") == vus.end());
  std::uint32_t n = 0;
  EXPECT_FALSE(TrouverColonneImprimee(vue, modeEl, ListeImpEleves, "ColEleveSexe", n));
  ASSERT_TRUE(TrouverColonneImprimee(vue, modeEl, ListeImpEleves, "ColEleveNom", n));
  // A write on a hidden row does nothing; the hidden row keeps its flags.
  EXPECT_FALSE(ModifierOptionColonneImprimee(vue, modeEl, ListeImpEleves, "ColEleveSexe", BitColonneAffichee, false));
  ASSERT_TRUE(TrouverColonneImprimee(brut, modeEl, ListeImpEleves, "ColEleveSexe", n));
  EXPECT_EQ(brut.Lire(n).Options & BitColonneAffichee, BitColonneAffichee);
  EXPECT_EQ(ids(brut), avant);
}

TEST_F(ElevesParRessourceImp, EmailAndPdfPerResourceForceOneTablePerResourceAndPage) {
  struct Cas {
    std::uint8_t cible;
    bool pdfParRessource, uneParRessource, attendueUne, attenduePage, uneActive, pageActive;
  };
  for (const Cas& c : {Cas{2, false, false, true, true, false, false}, Cas{3, true, false, true, true, false, false},
                       Cas{3, false, false, false, false, true, false}, Cas{1, false, true, true, false, true, true}}) {
    TOptionsElevesParRessource o;
    o.UneListeParRessource = c.uneParRessource;
    const TEtatCasesElevesParRessource e = EtatCasesElevesParRessource(c.cible, c.pdfParRessource, o);
    EXPECT_EQ(e.UnTableauParClasse, c.attendueUne) << int(c.cible);
    EXPECT_EQ(e.UnTableauParPage, c.attenduePage) << int(c.cible);
    EXPECT_EQ(e.UnTableauParClasseActive, c.uneActive) << int(c.cible);
    EXPECT_EQ(e.UnTableauParPageActive, c.pageActive) << int(c.cible);
    AppliquerRegleCibleElevesParRessource(c.cible, c.pdfParRessource, o);
    EXPECT_EQ(o.UneListeParRessource, c.attendueUne);
    EXPECT_EQ(o.AutoriserSautPageAnticipe, c.attenduePage);
  }
}

TEST_F(ElevesParRessourceImp, MessagesGoToTheTeamsTeachersWithAnAddressAndPaperToTheOthers) {
  const std::uint32_t c1 = Ecole.Classes[0];
  TTableRessourcesImp t;
  t.Ajouter(c1, GenreImpClasse);
  TOptionsCibleEmailZOK o;
  TextesEmailElevesParRessource(o);
  EXPECT_EQ(o.Destinataires(), BitDestinataire(destProfesseurs));
  EXPECT_EQ(o.Textes[destProfesseurs].Objet,
            TraduireOuCle("FicImpEleves_RS_ListeDesElevesDe") + " " + TexteBaliseImp(baliseNomClasseGroupePartie));
  const std::uint32_t sans = Ecole.Professeurs[1];
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(Base, p);
  EcrireTexteCourt(&p.Nom, 20, "COURRIEL");
  EcrireTexteCourt(&p.EMail, 60, "avec@ecole.fr");
  ASSERT_TRUE(CreerProfesseurSurModele(Base, p));
  const std::uint32_t avec = TAccesProfesseurs::NumeroCourant(Base);
  ASSERT_NE(avec, 0u);
  o.ProfesseursParRessource = {{c1, {avec, sans}}};

  const auto ressources = RessourcesEmailElevesParRessource(Base, o, {{c1, GenreImpClasse, {"c1.pdf"}}});
  ASSERT_EQ(ressources.size(), 1u);
  EXPECT_EQ(ressources[0].Adresses[destProfesseurs], (std::vector<std::string>{"avec@ecole.fr"}));
  const auto messages = TModeleFicheImpressionEmploi::ComposerMessages(o, ressources);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Objet, TraduireOuCle("FicImpEleves_RS_ListeDesElevesDe") + " " + TAccesClasses::GetNom(Base, c1));
  EXPECT_EQ(messages[0].PiecesJointes, (std::vector<std::string>{"c1.pdf"}));

  // Paper copies: none in mode 0; the teacher without address in mode 1; both in mode 2.
  EXPECT_TRUE(CopiesPapierElevesParRessource(Base, o, t).empty());
  o.Mode = 1;
  const auto un = CopiesPapierElevesParRessource(Base, o, t);
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0].Professeur, sans);
  o.Mode = 2;
  EXPECT_EQ(CopiesPapierElevesParRessource(Base, o, t).size(), 2u);
  o.SetDestinataires(BitDestinataire(destAutres));
  EXPECT_TRUE(CopiesPapierElevesParRessource(Base, o, t).empty());
  EXPECT_EQ(LigneAttentionCopiePapier(Base, sans),
            TraduireOuCle("FicImpEleves_RS_AttentionDe") + " " + NomProfesseurImp(Base, sans, 5));

  // A resource whose team has nobody with an address gets no message for the teachers.
  o.SetDestinataires(BitDestinataire(destProfesseurs));
  o.ProfesseursParRessource = {{c1, {sans}}};
  EXPECT_TRUE(TModeleFicheImpressionEmploi::ComposerMessages(
                  o, RessourcesEmailElevesParRessource(Base, o, {{c1, GenreImpClasse, {}}}))
                  .empty());

  // A class and a class part of the same number keep their own teams: the part's teacher with
  // an address gets neither the class's message nor its copies.
  o.ProfesseursParRessource.clear();
  TTableRessourcesImp deux;
  deux.Ajouter(c1, GenreImpClasse);
  deux.Ajouter(c1, GenreImpPartie);
  AssocierProfesseursElevesParRessource(Base, deux, o);
  ASSERT_EQ(o.GenresParRessource, (std::vector<std::uint8_t>{GenreImpClasse, GenreImpPartie}));
  o.ProfesseursParRessource = {{c1, {sans}}, {c1, {avec}}};
  o.Mode = 1;
  EXPECT_EQ(ProfesseursEquipeImp(o, c1, GenreImpClasse), (std::vector<std::uint32_t>{sans}));
  EXPECT_TRUE(RessourcesEmailElevesParRessource(Base, o, {{c1, GenreImpClasse, {}}})[0].Adresses[destProfesseurs].empty());
  EXPECT_EQ(RessourcesEmailElevesParRessource(Base, o, {{c1, GenreImpPartie, {}}})[0].Adresses[destProfesseurs],
            (std::vector<std::string>{"avec@ecole.fr"}));
  const auto copies = CopiesPapierElevesParRessource(Base, o, deux);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].Genre, GenreImpClasse);
  EXPECT_EQ(ProfesseursSansAdresseElevesParRessource(Base, o, deux),
            (std::vector<std::string>{NomProfesseurImp(Base, sans, 5)}));
  // Without kinds an entry stands for every resource of its number.
  o.GenresParRessource.clear();
  EXPECT_EQ(ProfesseursEquipeImp(o, c1, GenreImpPartie), (std::vector<std::uint32_t>{sans, avec}));
}

}  // namespace
}  // namespace brevanor::test
