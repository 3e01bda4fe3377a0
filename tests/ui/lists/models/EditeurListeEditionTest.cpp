// The reference-list editor without its window, on a school built through the orders: the
// kinds' declarations against the base's tables, the staff-function and country procedures,
// sizing, creation on the creation row, changes, deletion rules and type-ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Mef.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/establishment/Statuts.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/EtiquetteCours.h"
#include "ui/lists/models/EcoleListesEdition.h"
#include "ui/lists/models/EditeurListeEdition.h"
#include "ui/lists/models/GenresListeEdition.h"
#include "ui/lists/models/ProceduresFonctionsPays.h"

namespace brevanor {
namespace {

using T = TypeListeEdition;

class EditeurListeEditionTest : public ::testing::Test, public essai::EcoleListesEdition {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Detruire(); }
  const TGenreListeEdition& Genre(T t) { return *GenreListeEdition(t); }
  std::string Dernier() const { return Messages.empty() ? std::string() : Messages.back().Texte; }
};

// Every declaration names a table the base holds and, for each shown field, a field of it; the
// buttons and fixed rows follow the kinds' layouts.
TEST_F(EditeurListeEditionTest, EveryKindNamesItsTableAndFields) {
  EXPECT_EQ(GenresListeEdition().size(), 21u);
  EXPECT_EQ(GenreListeEdition(T::AHEGenreE), nullptr);
  for (const TGenreListeEdition& g : GenresListeEdition()) {
    TNetGenre* t = TableDuGenre(base, g.Table);
    ASSERT_NE(t, nullptr) << g.Routine;
    EXPECT_EQ(GenreListeEdition(g.Genre), &g);
    const auto n = static_cast<std::uint8_t>(g.Genre);
    EXPECT_EQ(g.DeuxBoutons, (n >= 8 && n <= 11) || n >= 17) << g.Routine;
    EXPECT_EQ(g.LignesFixes, g.Colonnes.front().Titre.Vide() ? 1 : 2) << g.Routine;
    EXPECT_NE(g.Supprimer, nullptr) << g.Routine;
    EXPECT_NE(g.Creation.Creer, nullptr) << g.Routine;
    for (const TColonneListeEdition& c : g.Colonnes)
      if (c.Champ != nullptr) {
        std::string texte;
        const std::vector<std::uint32_t> articles = NumerosSelonIndex(t, 3);
        if (!articles.empty()) {
          EXPECT_TRUE(LireTexteChampGenre(t, articles.front(), c.Champ, texte)) << g.Routine << " " << c.Champ;
        }
      }
  }
  // Each kind's editor lists its table's articles (those with an empty first cell left out for
  // the kinds that list them not), each readable in every column.
  for (const TGenreListeEdition& g : GenresListeEdition()) {
    TEditeurListeEdition e(base, g, false);
    const std::size_t articles = NumerosSelonIndex(TableDuGenre(base, g.Table), g.Index).size();
    if (g.Exclu == nullptr) {
      EXPECT_EQ(e.NombreLignes(), articles) << g.Routine;
    } else {
      EXPECT_LE(e.NombreLignes(), articles) << g.Routine;
    }
    for (std::uint32_t l = 1; l <= e.NombreLignes(); ++l) {
      EXPECT_NE(e.ArticleDeLigne(l), 0u) << g.Routine;
      if (g.Exclu != nullptr) {
        EXPECT_NE(e.Texte(0, l), "") << g.Routine;
      }
      for (std::size_t c = 0; c < g.Colonnes.size(); ++c) (void)e.Texte(c, l);
    }
  }
  EXPECT_EQ(GenreListeEditionDeTitre("FicLstEditionVille"), &Genre(T::Villes));
  EXPECT_EQ(GenreListeEditionDeTitre("FicLstEditionPays"), &Genre(T::Pays));
  EXPECT_EQ(GenreListeEditionDeTitre("Inconnu"), nullptr);
  // w25 and w40 follow the width class.
  EXPECT_EQ(LargeurColonneListeEdition(Genre(T::Grades).Colonnes[0], 1), 200);
  EXPECT_EQ(LargeurColonneListeEdition(Genre(T::Regimes).Colonnes[0], 7), 400);
  EXPECT_EQ(LargeurColonneListeEdition(Genre(T::Villes).Colonnes[0], 7), 300);
}

TEST_F(EditeurListeEditionTest, CountryAndStaffFunctionProcedures) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPays(base, "Espagne", "Espagnole", "ESPAG", &r));
  const std::uint32_t espagne = NumeroCourantTable(TPays::Table(base));
  EXPECT_EQ(TPays::GetCode(base, espagne), "ESP");
  // Country 999 does not exist: (65, 3, 999), nothing runs and the current country stays.
  EXPECT_FALSE(ModifierNomPaysNumero(base, 999, "Nulle part", &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), 65u);
  EXPECT_EQ(r->GetCodeSecondaire(), 3u);
  EXPECT_EQ(r->GetNumero(), 999u);
  Liberer(r);
  r = nullptr;
  EXPECT_FALSE(ModifierCodePaysNumero(base, 999, "X", &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetNumero(), 999u);
  Liberer(r);
  r = nullptr;
  EXPECT_EQ(NumeroCourantTable(TPays::Table(base)), espagne);
  EXPECT_FALSE(TPays::ChercherParNom(base, "Nulle part"));
  EXPECT_TRUE(ModifierNomPaysNumero(base, espagne, "España", &r));
  EXPECT_EQ(TPays::GetNom(base, espagne), "España");
  EXPECT_TRUE(SupprimerPaysNumero(base, espagne, &r));
  EXPECT_FALSE(TPays::Existe(base, espagne));

  // A label of 30 characters is kept to 25; a deletion by number of a missing function answers
  // (35, 3, N).
  ASSERT_TRUE(CreerFonctionProf(base, "CONSEILLER PRINCIPAL EDUCATION", &r));
  const std::uint32_t f = NumeroCourantTable(TListeLibellee::Table(GenreFonctionProf, base));
  EXPECT_EQ(TListeLibellee::GetLibelle(GenreFonctionProf, base, f), "CONSEILLER PRINCIPAL EDUC");
  EXPECT_FALSE(SupprimerFonctionProf(base, 9999, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), GenreFonctionProf.Module);
  EXPECT_EQ(r->GetCodeSecondaire(), 3u);
  Liberer(r);
  r = nullptr;
  EXPECT_TRUE(SupprimerFonctionProf(base, f, &r));
  EXPECT_FALSE(TListeLibellee::Existe(GenreFonctionProf, base, f));
}

// An empty list is sized for 8 rows; more than 12 rows (fixed rows included) scroll in 12.
TEST_F(EditeurListeEditionTest, ListSizedBetweenEightAndTwelveRows) {
  TEditeurListeEdition vide(base, Genre(T::Villes), false);
  EXPECT_EQ(vide.NombreLignes(), 0u);
  EXPECT_EQ(vide.LignesFixes(), 2);
  EXPECT_EQ(vide.LignesVisibles(), 8);
  EXPECT_EQ(vide.HauteurListe(), 8 * 20 + 17);
  for (int i = 0; i < 11; ++i) (void)Ville("Ville " + std::to_string(10 + i));
  TEditeurListeEdition pleine(base, Genre(T::Villes), false);
  EXPECT_EQ(pleine.NombreLignes(), 11u);
  EXPECT_EQ(pleine.LignesVisibles(), 12);
  EXPECT_EQ(pleine.HauteurListe(), 12 * 20 + 17);
  // Rows follow the name order; each row's article is found again.
  EXPECT_EQ(pleine.Texte(0, 1), "Ville 10");
  EXPECT_EQ(pleine.Texte(0, 11), "Ville 20");
  EXPECT_EQ(pleine.LigneDeArticle(pleine.ArticleDeLigne(7)), 7u);
  // In consultation there is no creation row, no editor and no deletion.
  TEditeurListeEdition lecture(base, Genre(T::Villes), true);
  EXPECT_EQ(lecture.LignesFixes(), 1);
  EXPECT_FALSE(lecture.OuvrirEdition(0, 0).Ouverte);
  EXPECT_FALSE(lecture.OuvrirEdition(0, 1).Ouverte);
  EXPECT_FALSE(lecture.Supprimer(1));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(lecture.NombreLignes(), 11u);
}

// A town is created cell by cell: the name, the department, then the INSEE code creates it; a
// town of the same name and department is refused after a beep.
TEST_F(EditeurListeEditionTest, TownCreatedFromItsThreeCells) {
  TEditeurListeEdition e(base, Genre(T::Villes), false);
  int bips = 0, signaux = 0;
  e.Bip = [&] { ++bips; };
  e.SignalerModification = [&] { ++signaux; };
  ASSERT_TRUE(e.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(0, 0, "Annecy", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(e.TexteCreation(0), "Annecy");
  ASSERT_TRUE(e.OuvrirEdition(1, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(1, 0, "74", false), TSuiteEditionListe::CelluleSuivante);
  ASSERT_TRUE(e.OuvrirEdition(2, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(2, 0, "740100", false), TSuiteEditionListe::Fin);
  ASSERT_EQ(e.NombreLignes(), 1u);
  const std::uint32_t annecy = e.ArticleDeLigne(1);
  EXPECT_EQ(TVille::GetLibelle(base, annecy), "Annecy");
  EXPECT_EQ(TVille::GetCodeDepartement(base, annecy), "074");
  EXPECT_EQ(e.Texte(1, 1), "74");
  EXPECT_EQ(TVille::GetCodeCommuneInsee(base, annecy), "74010");
  EXPECT_EQ(signaux, 1);
  EXPECT_EQ(e.TexteCreation(0), "");
  // An empty name cancels; the same town again is refused.
  ASSERT_TRUE(e.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(0, 0, "", false), TSuiteEditionListe::Fin);
  EXPECT_EQ(e.ValiderEdition(0, 0, "annecy", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(e.ValiderEdition(1, 0, "74", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(e.ValiderEdition(2, 0, "", false), TSuiteEditionListe::Refusee);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Dernier(), TraduireOuCle("WinConstNomDejaDansListe"));
  EXPECT_EQ(e.NombreLignes(), 1u);
  // A cell of a row changes that town.
  const TEditionListe ouverte = e.OuvrirEdition(0, 1);
  EXPECT_TRUE(ouverte.Ouverte);
  EXPECT_EQ(ouverte.Texte, "Annecy");
  EXPECT_EQ(ouverte.Maximum, 30u);
  EXPECT_EQ(e.ValiderEdition(0, 1, "Annecy-le-Vieux", false), TSuiteEditionListe::Fin);
  EXPECT_EQ(TVille::GetLibelle(base, annecy), "Annecy-le-Vieux");
}

// Kind 10: a new country gets its name as nationality and an empty code. Kind 9: code, name,
// nationality; a 5-character code keeps 3.
TEST_F(EditeurListeEditionTest, CountriesCreatedByNameOrByTheirThreeCells) {
  TEditeurListeEdition pays(base, Genre(T::Pays), false);
  ASSERT_TRUE(pays.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(pays.ValiderEdition(0, 0, "Italie", false), TSuiteEditionListe::Fin);
  ASSERT_TRUE(TPays::ChercherParNom(base, "Italie"));
  const std::uint32_t italie = NumeroCourantTable(TPays::Table(base));
  EXPECT_EQ(TPays::GetNationalite(base, italie), "Italie");
  EXPECT_EQ(TPays::GetCode(base, italie), "");

  TEditeurListeEdition nationalites(base, Genre(T::Nationalites), false);
  EXPECT_EQ(nationalites.ValiderEdition(0, 0, "PORTU", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(nationalites.TexteCreation(0), "POR");
  EXPECT_EQ(nationalites.ValiderEdition(1, 0, "Portugal", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(nationalites.ValiderEdition(2, 0, "Portugaise", false), TSuiteEditionListe::Fin);
  ASSERT_TRUE(TPays::ChercherParNom(base, "Portugal"));
  const std::uint32_t portugal = NumeroCourantTable(TPays::Table(base));
  EXPECT_EQ(TPays::GetCode(base, portugal), "POR");
  EXPECT_EQ(TPays::GetNationalite(base, portugal), "Portugaise");
}

// MEF: the label and code 1 make a MEF entered in the program with the base's head count per
// class; code 2 is not entered on the creation row; its deletion asks the MEF's own question,
// for one MEF or several, and a MEF given to a class is refused by its label.
TEST_F(EditeurListeEditionTest, MEFCreatedFromItsLabelAndFirstCode) {
  TEditeurListeEdition e(base, Genre(T::Formations), false);
  const std::uint32_t avant = e.NombreLignes();
  EXPECT_FALSE(e.OuvrirEdition(2, 0).Ouverte);
  ASSERT_TRUE(e.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(0, 0, "Seconde generale", false), TSuiteEditionListe::CelluleSuivante);
  EXPECT_EQ(e.ValiderEdition(1, 0, "2001001", false), TSuiteEditionListe::Fin);
  ASSERT_EQ(e.NombreLignes(), avant + 1);
  std::uint32_t mef = 0;
  for (std::uint32_t l = 1; l <= e.NombreLignes(); ++l)
    if (e.Texte(0, l) == "Seconde generale") mef = e.ArticleDeLigne(l);
  TypeMEF m;
  ASSERT_TRUE(TMEF::LireArticle(base, mef, m));
  EXPECT_EQ(LireTexteCourt(&m.Code), "200100");
  EXPECT_EQ(m.CreationManuelle, 1u);
  EXPECT_EQ(m.EffectifParClasse, EffectifParClasseParDefaut);
  Reponse = 7;
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(mef)));
  const std::string question = TraduireOuCle("FicListeMEFQuestionSupprimer") + " ";
  EXPECT_EQ(Dernier(), question + TraduireOuCle("FicListeMEFCeMEF"));
  EXPECT_TRUE(TMEF::Existe(base, mef));
  ASSERT_NE(Genre(T::Formations).QuestionDuGenre, nullptr);
  EXPECT_EQ(Genre(T::Formations).QuestionDuGenre(base, mef, 2), question + TraduireOuCle("FicListeMEFCesMEF"));
  ASSERT_EQ(Genre(T::Formations).Refus.size(), 1u);
  ASSERT_NE(Genre(T::Formations).Refus[0].ComposerSelection, nullptr);
  EXPECT_EQ(Genre(T::Formations).Refus[0].ComposerSelection(base, mef, TContexteSuppressionListe{}),
            TraduireOuCle("FicListeMEFImpossibleClasse") + " Seconde generale " + TraduireOuCle("FicListeMEFEstAffecte") +
                "\r\n" + TraduireOuCle("FicListeMEFNonSupprime"));
}

// Several selected MEF: one question for them all, then each in turn; the one given to a class
// is refused in the several-MEF words and stays selected, the others go. A kind that deletes one
// row takes the first selected only.
TEST_F(EditeurListeEditionTest, SeveralSelectedMEFAreDeletedEachInTurn) {
  TResultatParCode* r = nullptr;
  std::uint32_t mefs[3] = {};
  const char* libelles[3] = {"Premiere", "Seconde", "Terminale"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(CreerMEF(base, std::string("M") + char('1' + i), "", "", libelles[i], true, &r));
    mefs[i] = NumeroCourantTable(TMEF::Table(base));
  }
  ASSERT_TRUE(CreerLien(GenreRelationClasseMEF, base, ecole.Classes.at(0), mefs[1], 0, &r, 0));
  TEditeurListeEdition e(base, Genre(T::Formations), false);
  int signaux = 0;
  e.SignalerModification = [&] { ++signaux; };
  const std::uint32_t avant = e.NombreLignes();
  EXPECT_EQ(e.Supprimer({e.LigneDeArticle(mefs[0]), e.LigneDeArticle(mefs[1]), e.LigneDeArticle(mefs[2])}), 2u);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicListeMEFQuestionSupprimer") + " " + TraduireOuCle("FicListeMEFCesMEF"));
  EXPECT_EQ(Messages[1].Texte, TraduireOuCle("FicListeMEFImpossibleClassePlusieurs") + " Seconde " +
                                   TraduireOuCle("FicListeMEFEstAffecte") + "\r\n" + TraduireOuCle("FicListeMEFNonSupprime"));
  EXPECT_EQ(Messages[1].Boutons, BoutonsMessageOk);
  EXPECT_TRUE(Messages[1].Titre.empty());
  EXPECT_EQ(e.NombreLignes(), avant - 2);
  EXPECT_EQ(e.Restants(), std::vector<std::uint32_t>{mefs[1]});
  EXPECT_EQ(signaux, 1);
  EXPECT_FALSE(TMEF::Existe(base, mefs[0]));
  EXPECT_FALSE(TMEF::Existe(base, mefs[2]));

  const std::uint32_t a = Ville("Annecy"), b = Ville("Brest");
  TEditeurListeEdition villes(base, Genre(T::Villes), false);
  Messages.clear();
  EXPECT_EQ(villes.Supprimer({villes.LigneDeArticle(a), villes.LigneDeArticle(b)}), 1u);
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(TVille::Existe(base, a));
  EXPECT_TRUE(TVille::Existe(base, b));
  EXPECT_TRUE(villes.Restants().empty());

  // A deletion the base refuses (opened read-only) is told with the order's message and leaves
  // the article.
  base->DefinirModeOuverture(GOF_LectureSeule);
  Messages.clear();
  EXPECT_EQ(villes.Supprimer({villes.LigneDeArticle(b)}), 0u);
  base->DefinirModeOuverture(0);
  ASSERT_EQ(Messages.size(), 2u) << "the question, then the refusal";
  EXPECT_FALSE(Messages[1].Texte.empty());
  EXPECT_TRUE(TVille::Existe(base, b));
}

// Kinds 16 to 22 never enter the code on the creation row: the label creates, the code is given
// by editing the new row; an empty label leaves an article unchanged.
TEST_F(EditeurListeEditionTest, CodeOfKindsSixteenToTwentyTwoIsGivenAfterTheCreation) {
  for (T t : {T::StatutsEleve, T::Provenances, T::Professions, T::Situations, T::MotifsSortie, T::LiensParente}) {
    TEditeurListeEdition e(base, Genre(t), false);
    EXPECT_FALSE(e.OuvrirEdition(0, 0).Ouverte) << Genre(t).Routine;
    ASSERT_TRUE(e.OuvrirEdition(1, 0).Ouverte) << Genre(t).Routine;
    const std::uint32_t avant = e.NombreLignes();
    EXPECT_EQ(e.ValiderEdition(1, 0, "Nouvel article", false), TSuiteEditionListe::Fin) << Genre(t).Routine;
    ASSERT_EQ(e.NombreLignes(), avant + 1) << Genre(t).Routine;
    std::uint32_t ligne = 0;
    for (std::uint32_t l = 1; l <= e.NombreLignes(); ++l)
      if (e.Texte(1, l) == "Nouvel article") ligne = l;
    ASSERT_NE(ligne, 0u) << Genre(t).Routine;
    const std::uint32_t article = e.ArticleDeLigne(ligne);
    EXPECT_EQ(e.Texte(0, ligne), "");
    ASSERT_TRUE(e.OuvrirEdition(0, ligne).Ouverte);
    EXPECT_EQ(e.ValiderEdition(0, ligne, "ZZZ", false), TSuiteEditionListe::Fin) << Genre(t).Routine;
    const std::string code = e.Texte(0, e.LigneDeArticle(article));
    EXPECT_EQ(code, std::string("ZZZ").substr(0, Genre(t).Colonnes[0].Maximum)) << Genre(t).Routine;
    EXPECT_EQ(e.ValiderEdition(1, e.LigneDeArticle(article), "", false), TSuiteEditionListe::Fin);
    EXPECT_EQ(e.Texte(1, e.LigneDeArticle(article)), "Nouvel article") << Genre(t).Routine;
  }
}

// The town's warning names the first user in the order student, GEP student, guardian, teacher;
// the town goes after Yes, and the list's selection then gives the kind's table its new row.
TEST_F(EditeurListeEditionTest, TownDeletionWarnsOfItsFirstUserThenDeletes) {
  const std::uint32_t annecy = Ville("Annecy");
  const std::uint32_t lyon = Ville("Lyon");
  const std::uint32_t paris = Ville("Paris");
  (void)Responsable("Durand", lyon, 0);
  InfosProfesseur(lyon, 0, 0);
  TEditeurListeEdition e(base, Genre(T::Villes), false);
  int signaux = 0;
  e.SignalerModification = [&] { ++signaux; };
  Reponse = 7;
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(lyon)));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnResponsable") + "\r\n" +
                                   TraduireOuCle("WinAffInfosEleveIdentVilleConfirmerSuppressionVille"));
  EXPECT_TRUE(TVille::Existe(base, lyon));
  Reponse = 6;
  EXPECT_TRUE(e.Supprimer(e.LigneDeArticle(lyon)));
  EXPECT_FALSE(TVille::Existe(base, lyon));
  EXPECT_EQ(signaux, 1);
  EXPECT_EQ(e.NombreLignes(), 2u);
  e.Selectionner(2);
  EXPECT_EQ(e.ArticleSelectionne(), paris);
  EXPECT_EQ(NumeroCourantTable(TVille::Table(base)), paris);
  // A town nobody uses: the question alone.
  EXPECT_TRUE(e.Supprimer(e.LigneDeArticle(annecy)));
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("WinAffInfosEleveIdentVilleConfirmerSuppressionVille"));
}

// A student's town is named before a guardian's; a kinship that guardians of students carry is
// warned of before its question (and goes with Yes).
TEST_F(EditeurListeEditionTest, StudentTownAndGuardiansKinshipWarnBeforeTheQuestion) {
  const std::uint32_t nice = Ville("Nice");
  const std::uint32_t eleve = Eleve("Durand", nice);
  const std::uint32_t pere = Responsable("Durand", nice, 0);
  TEditeurListeEdition villes(base, Genre(T::Villes), false);
  Reponse = 7;
  EXPECT_FALSE(villes.Supprimer(villes.LigneDeArticle(nice)));
  EXPECT_EQ(Dernier(), TraduireOuCle("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleve") + "\r\n" +
                           TraduireOuCle("WinAffInfosEleveIdentVilleConfirmerSuppressionVille"));

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TListeLibellee::Creer(GenreLienParente, base, "Parrain", &r));
  const std::uint32_t parrain = NumeroCourantTable(TListeLibellee::Table(GenreLienParente, base));
  ASSERT_TRUE(TListeLibellee::Creer(GenreLienParente, base, "Voisin", &r));
  const std::uint32_t voisin = NumeroCourantTable(TListeLibellee::Table(GenreLienParente, base));
  ResponsablesEleve(eleve, pere, parrain);
  TEditeurListeEdition liens(base, Genre(T::LiensParente), false);
  const std::string question = TexteListeEdition(Genre(T::LiensParente).Question);
  EXPECT_FALSE(liens.Supprimer(liens.LigneDeArticle(voisin)));
  EXPECT_EQ(Dernier(), question);
  EXPECT_FALSE(liens.Supprimer(liens.LigneDeArticle(parrain)));
  EXPECT_EQ(Dernier(), "Ce lien de parenté est affecté à des responsables d'élèves\r\n" + question);
  Reponse = 6;
  EXPECT_TRUE(liens.Supprimer(liens.LigneDeArticle(parrain)));
  EXPECT_FALSE(TListeLibellee::Existe(GenreLienParente, base, parrain));
}

// A country that only a teacher's information names is refused with its own text; one that a
// guardian names too.
TEST_F(EditeurListeEditionTest, CountryNamedByATeacherOrAGuardianIsRefused) {
  const std::uint32_t suisse = UnPays("Suisse", "Suisse");
  const std::uint32_t chili = UnPays("Chili", "Chilienne");
  const std::uint32_t perou = UnPays("Perou", "Peruvienne");
  InfosProfesseur(0, suisse, 0);
  (void)Responsable("Martin", 0, chili);
  TEditeurListeEdition e(base, Genre(T::Pays), false);
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(suisse)));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicLstSelectionRefPaysParProfesseur"));
  EXPECT_EQ(Messages[0].Titre, TraduireOuCle("FicLstSelectionSuppressionImpossible"));
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(chili)));
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("FicLstSelectionRefPaysParEleve"));
  EXPECT_TRUE(TPays::Existe(base, suisse));
  EXPECT_TRUE(TPays::Existe(base, chili));
  EXPECT_TRUE(e.Supprimer(e.LigneDeArticle(perou)));
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("FicLstSelectionSupprimerPays"));
  EXPECT_FALSE(TPays::Existe(base, perou));
}

// A staff function that a teacher's information names is refused; a default one too; another
// goes after the question.
TEST_F(EditeurListeEditionTest, StaffFunctionUsedOrDefaultIsRefused) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFonctionProf(base, "INTERVENANT", &r));
  const std::uint32_t intervenant = NumeroCourantTable(TListeLibellee::Table(GenreFonctionProf, base));
  ASSERT_TRUE(CreerFonctionProf(base, "STAGIAIRE", &r));
  const std::uint32_t stagiaire = NumeroCourantTable(TListeLibellee::Table(GenreFonctionProf, base));
  ASSERT_TRUE(TListeLibellee::ChercherParLibelle(GenreFonctionProf, base, "ENSEIGNT"));
  const std::uint32_t enseignant = NumeroCourantTable(TListeLibellee::Table(GenreFonctionProf, base));
  InfosProfesseur(0, 0, intervenant);
  TEditeurListeEdition e(base, Genre(T::Fonctions), false);
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(intervenant)));
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionRefFonctionProfParInfosProfesseur"));
  EXPECT_FALSE(e.Supprimer(e.LigneDeArticle(enseignant)));
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionRefFonctionProfParDefaut"));
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_TRUE(e.Supprimer(e.LigneDeArticle(stagiaire)));
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionSupprimerFonction"));
  EXPECT_TRUE(TListeLibellee::Existe(GenreFonctionProf, base, intervenant));
  EXPECT_FALSE(TListeLibellee::Existe(GenreFonctionProf, base, stagiaire));
}

// A default grade is refused before any editor opens; a plain one is renamed.
TEST_F(EditeurListeEditionTest, DefaultArticlesAreNotEdited) {
  TEditeurListeEdition grades(base, Genre(T::Grades), false);
  ASSERT_GT(grades.NombreLignes(), 0u);
  EXPECT_TRUE(grades.EstParDefaut(1));
  EXPECT_FALSE(grades.OuvrirEdition(0, 1).Ouverte);
  EXPECT_EQ(Dernier(), TraduireOuCle("FicLstSelectionRefGradeParDefaut") + "\r\n" +
                           TraduireOuCle("FicLstSelectionModificationImpossible"));
  ASSERT_TRUE(grades.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(grades.ValiderEdition(0, 0, "CERTIFIE", false), TSuiteEditionListe::Fin);
  ASSERT_TRUE(ChercherGradeParLibelle(base, "CERTIFIE"));
  const std::uint32_t certifie = NumeroCourantTable(TableGrade(base));
  const std::uint32_t ligne = grades.LigneDeArticle(certifie);
  ASSERT_TRUE(grades.OuvrirEdition(0, ligne).Ouverte);
  EXPECT_EQ(grades.ValiderEdition(0, ligne, "CERTIFIE HC", false), TSuiteEditionListe::Fin);
  EXPECT_EQ(LibelleGrade(base, certifie), "CERTIFIE HC");
}

// Course labels: an excluded label can be renamed but not chosen; the default ones are not edited.
TEST_F(EditeurListeEditionTest, ExcludedCourseLabelCanBeRenamedButNotChosen) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquetteCours(base, "Sortie", &r));
  const std::uint32_t sortie = NumeroCourantTable(TableEtiquetteCours(base));
  TEditeurListeEdition e(base, Genre(T::EtiquettesCours), false);
  e.EtiquettesExclues = {"Sortie"};
  const std::uint32_t ligne = e.LigneDeArticle(sortie);
  e.Selectionner(ligne);
  EXPECT_TRUE(e.EstExclue(ligne));
  EXPECT_FALSE(e.ValidationPermise());
  ASSERT_TRUE(e.OuvrirEdition(0, ligne).Ouverte);
  EXPECT_EQ(e.ValiderEdition(0, ligne, "Sortie scolaire", false), TSuiteEditionListe::Fin);
  EXPECT_FALSE(e.EstExclue(e.LigneDeArticle(sortie)));
  for (std::uint32_t l = 1; l <= e.NombreLignes(); ++l) {
    if (e.EstParDefaut(l)) {
      EXPECT_FALSE(e.OuvrirEdition(0, l).Ouverte) << e.Texte(0, l);
    }
  }
  e.Selectionner(e.LigneDeArticle(sortie));
  EXPECT_TRUE(e.ValidationPermise());
}

// Teacher statuses: a click on the state cell of a status of the user changes its state; a
// default status does not change.
TEST_F(EditeurListeEditionTest, StatusClickChangesTheStateOfAUserStatusOnly) {
  TEditeurListeEdition e(base, Genre(T::Statuts), false);
  ASSERT_TRUE(e.OuvrirEdition(0, 0).Ouverte);
  EXPECT_EQ(e.ValiderEdition(0, 0, "Contractuel", false), TSuiteEditionListe::Fin);
  ASSERT_TRUE(ChercherStatutParLibelle(base, "Contractuel"));
  const std::uint32_t contractuel = NumeroCourantTable(TableStatut(base));
  EXPECT_EQ(e.Texte(1, e.LigneDeArticle(contractuel)), TraduireOuCle("WinAffProfesseurStatutTRMDDefinitif"));
  EXPECT_TRUE(e.CliquerEtat(e.LigneDeArticle(contractuel)));
  EXPECT_EQ(EtatStatutListeEdition(base, contractuel), StatutProvisoire);
  EXPECT_EQ(e.Texte(1, e.LigneDeArticle(contractuel)), TraduireOuCle("WinAffProfesseurStatutTRMDProvisoire"));
  for (std::uint32_t l = 1; l <= e.NombreLignes(); ++l)
    if (e.EstParDefaut(l)) {
      const std::uint8_t avant = EtatStatutListeEdition(base, e.ArticleDeLigne(l));
      EXPECT_FALSE(e.CliquerEtat(l));
      EXPECT_EQ(EtatStatutListeEdition(base, e.ArticleDeLigne(l)), avant);
    }
  // Statuses show hints: the label, and the state column's own text.
  EXPECT_EQ(e.Bulle(0, e.LigneDeArticle(contractuel)), "Contractuel");
  EXPECT_EQ(e.Bulle(1, e.LigneDeArticle(contractuel)), TraduireOuCle("FicLstEditionStatutProfesseurTRMDHint"));
  EXPECT_EQ(TEditeurListeEdition(base, Genre(T::Villes), false).Bulle(0, 1), "");
  EXPECT_EQ(EtatStatutSuivant(0), 1);
  EXPECT_EQ(EtatStatutSuivant(1), 2);
  EXPECT_EQ(EtatStatutSuivant(2), 0);
}

// Type-ahead on the towns' names: the first name that starts with the text, case ignored; the
// last row when none does.
TEST_F(EditeurListeEditionTest, TypeAheadSelectsTheFirstMatchOrTheLastRow) {
  for (const char* v : {"Annecy", "Bordeaux", "Brest", "Lyon"}) (void)Ville(v);
  TEditeurListeEdition e(base, Genre(T::Villes), false);
  EXPECT_EQ(e.Rechercher("bo"), 2u);
  EXPECT_EQ(e.Rechercher("br"), 3u);
  EXPECT_EQ(e.Rechercher("BRE"), 3u);
  EXPECT_EQ(e.Rechercher("a"), 1u);
  EXPECT_EQ(e.Rechercher("Zurich"), 4u);
  EXPECT_EQ(e.Rechercher(""), 1u);
}

}  // namespace
}  // namespace brevanor
