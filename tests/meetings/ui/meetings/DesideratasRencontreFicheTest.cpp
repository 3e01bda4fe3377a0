// The wishes display opened offscreen on meetings made by the orders: its columns for one or
// two teachers, a click on a level cell, the quick entry with and without selected rows, the
// marks painted at computed cells, and the message without selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/DesideratasRencontreFiche.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "meetings/ui/meetings/EssaiFenetresRencontres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/courses/ProceduresClasse.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/CurseursTri.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class DesideratasRencontreFicheTest : public EssaiFenetresRencontres {
 protected:
  void Fermer() override {
    Fiche.reset();
    ColonneTriSouhaits(true).clear();
    ColonneTriSouhaits(false).clear();
  }
  void Ouvrir(std::uint8_t genre) {
    Services.Genre = genre;
    Fiche = std::make_unique<TFicheAffDesideratasRencontre>(Base, &Services);
    Fiche->resize(900, 500);
    Fiche->Entrer();
    Fiche->show();
  }
  // The row of a meeting in the list.
  int Ligne(std::uint32_t rencontre) const { return Fiche->Lignes().Position(rencontre) + Fiche->PremiereLigne(); }
  // The meeting's row selected (the list's selection counts its data rows from 1).
  void ChoisirLigne(std::uint32_t rencontre) { Fiche->ListeDesiderata->SelectionnerLigne(Fiche->Lignes().Position(rencontre) + 1); }
  // Some pixel of the cell is mostly of that colour (the marks are smoothed).
  bool Marque(const QImage& image, const std::string& colonne, int ligne, const QColor& couleur) const {
    const auto proche = [&couleur](const QColor& c) {
      return std::abs(c.red() - couleur.red()) < 40 && std::abs(c.green() - couleur.green()) < 40 &&
             std::abs(c.blue() - couleur.blue()) < 40;
    };
    TBVSkinListe& l = *Fiche->ListeDesiderata;
    const TRect r = l.RectangleDeCellule(0, ligne);
    const int gauche = l.XColonneNommee(colonne), droite = gauche + l.ListeInterne()->GetLargeurColonneNommee(colonne);
    for (int x = gauche; x < droite; ++x)
      for (int y = r.Top; y < r.Bottom; ++y)
        if (proche(image.pixelColor(l.ListeInterne()->mapTo(Fiche.get(), QPoint(x, y))))) return true;
    return false;
  }

  std::unique_ptr<TFicheAffDesideratasRencontre> Fiche;
};

TEST_F(DesideratasRencontreFicheTest, ATeachersWishesAreSetByCellOrByQuickEntryEachInOneOrder) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::vector<std::uint32_t> m = {Rencontre(s, Ecole.Eleves[0], p), Rencontre(s, Ecole.Eleves[1], p),
                                        Rencontre(s, Ecole.Eleves[2], p)};
  (void)Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[1]);  // another teacher's
  Selectionner(2, {p});
  Ouvrir(2);
  // One teacher: no teacher column, the long level titles.
  ASSERT_TRUE(Fiche->Disposition().Professeur);
  const auto colonnes = Fiche->Colonnes();
  EXPECT_EQ(std::ranges::count(colonnes, "ColNomProfesseur"), 0);
  EXPECT_EQ(colonnes.back(), "ColVoeuPasRencontre");
  ASSERT_EQ(Fiche->Lignes().Nombre(), 3u);
  EXPECT_EQ(Fiche->PremiereLigne(), 3) << "two title rows and the quick-entry row";
  // The hints: the student's name, the family's wish, none on a level column.
  const TypeLigneRencontre& ligne = Fiche->Lignes().Ligne(0);
  EXPECT_EQ(HintCelluleSouhaits(Base, ligne, "ColNomEleve"), NomPrenomEleve(Base, ligne.Eleve));
  EXPECT_EQ(HintCelluleSouhaits(Base, ligne, "ColVoeuEleve"), TraduireOuCle("WinRencontreSouhaitee"));
  EXPECT_EQ(HintCelluleSouhaits(Base, ligne, "ColVoeuSouhaite"), "");
  // The titles explain their column: the level columns and the wish column.
  const auto hintTitre = [&](std::string colonne) {
    int largeur = 0;
    return Fiche->ListeDesiderata->SurAccederHint(nullptr, 0, 0, colonne, largeur).toStdString();
  };
  EXPECT_EQ(hintTitre("ColVoeuSouhaite"), TraduireOuCle("FicAffDesideratasRencontreRencontreSouhaitee"));
  EXPECT_EQ(hintTitre("ColVoeuPasRencontre"), TraduireOuCle("FicAffDesideratasRencontrePasDeRencontre"));
  EXPECT_EQ(hintTitre("ColVoeuEleve"), TraduireOuCle("FicAffDesiderataRencontreHintVoeuEleve"));
  EXPECT_EQ(HintTitreSouhaits("ColVoeuProfesseur"), TraduireOuCle("FicAffDesiderataRencontreHintVoeuProfesseur"));
  EXPECT_EQ(hintTitre("ColNomEleve"), "");

  // A click on a level cell sets that meeting's teacher wish only.
  Fiche->CliquerCellule("ColVoeuIndispensable", Ligne(m[1]));
  EXPECT_EQ(ArticleRencontre(m[1]).VoeuProfesseur, VoeuIndispensable);
  EXPECT_EQ(ArticleRencontre(m[1]).VoeuEleve, VoeuSouhaite);
  EXPECT_EQ(ArticleRencontre(m[0]).VoeuProfesseur, VoeuSouhaite);
  // Sorted on the "Indispensable" column, the indispensable meeting comes first.
  Fiche->ListeDesiderata->SetColonneTri(1, "ColVoeuIndispensable");
  Fiche->ListeDesiderata->SurTrierColonnes(Fiche->ListeDesiderata, TriNiveau(1));
  EXPECT_EQ(Fiche->Lignes().Position(m[1]), 0);
  const QImage image = KitTest::Rendu(*Fiche, "desideratas-rencontres");
  const QColor vert(0, 160, 0);
  EXPECT_TRUE(Marque(image, "ColVoeuIndispensable", Ligne(m[1]), vert));
  EXPECT_FALSE(Marque(image, "ColVoeuIndispensable", Ligne(m[0]), vert));
  EXPECT_TRUE(Marque(image, "ColVoeuSouhaite", Ligne(m[0]), vert));
  // The level titles on their colours in row 1; the header above them is not coloured.
  EXPECT_TRUE(Marque(image, "ColVoeuSouhaite", 1, VersQColor(CouleurVoeuRencontre(VoeuSouhaite, false))));
  EXPECT_FALSE(Marque(image, "ColVoeuSouhaite", 0, VersQColor(CouleurVoeuRencontre(VoeuSouhaite, false))));
  EXPECT_TRUE(Marque(image, "ColVoeuPasRencontre", 0, VersQColor(CouleurVoeuRencontre(VoeuAucuneRencontre, false))))
      << "the no-meeting title covers both title rows";

  // The quick entry without selection asks once and changes every listed meeting.
  Services.Reponse = true;
  Fiche->ListeDesiderata->ViderSelection();
  Fiche->CliquerCellule("ColVoeuPasRencontre", Fiche->PremiereLigne() - 1);
  EXPECT_EQ(Services.Questions.size(), 1u);
  for (const std::uint32_t n : m) EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuAucuneRencontre) << n;
  EXPECT_TRUE(Marque(KitTest::Rendu(*Fiche, "desideratas-rencontres-aucune"), "ColVoeuPasRencontre", Ligne(m[2]),
                     QColor(220, 0, 0)));

  // With a selected row: the first choice changes the selected meeting, the second every one;
  // No changes nothing.
  std::vector<std::string> questions;
  std::uint8_t reponse = 2;
  Fiche->ChoisirPortee = [&](const std::string& q, const std::string&, const std::string&) {
    questions.push_back(q);
    return reponse;
  };
  ChoisirLigne(m[0]);
  Fiche->CliquerCellule("ColVoeuFacultatif", Fiche->PremiereLigne() - 1);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], TraduireOuCle("FicAffdesideratasRencontreVoulezVousRendreFacultatif"));
  EXPECT_EQ(ArticleRencontre(m[0]).VoeuProfesseur, VoeuFacultatif);
  EXPECT_EQ(ArticleRencontre(m[1]).VoeuProfesseur, VoeuAucuneRencontre);
  reponse = 0;
  ChoisirLigne(m[0]);
  Fiche->CliquerCellule("ColVoeuSouhaite", Fiche->PremiereLigne() - 1);
  EXPECT_EQ(ArticleRencontre(m[0]).VoeuProfesseur, VoeuFacultatif);
  reponse = 1;
  ChoisirLigne(m[0]);
  Fiche->CliquerCellule("ColVoeuSouhaite", Fiche->PremiereLigne() - 1);
  for (const std::uint32_t n : m) EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuSouhaite) << n;

  // The length edited in its cell: 12 minutes taken, 40 refused with its reason shown.
  std::string saisie = "12";
  Fiche->EditerDuree = [&](int, QString& texte) {
    EXPECT_EQ(texte, "5");
    texte = QString::fromStdString(saisie);
    return true;
  };
  Fiche->CliquerCellule("ColDureeRencontre", Ligne(m[2]));
  EXPECT_EQ(ArticleRencontre(m[2]).Duree, 12u);
  Fiche->EditerDuree = [&](int, QString& texte) {
    texte = QStringLiteral("40");
    return true;
  };
  const std::size_t messages = Services.Messages.size();
  Fiche->CliquerCellule("ColDureeRencontre", Ligne(m[1]));
  EXPECT_EQ(ArticleRencontre(m[1]).Duree, 5u);
  EXPECT_EQ(Services.Messages.size(), messages + 1);

  // In consultation nothing changes and there is no quick-entry row.
  Fiche.reset();
  Services.Consulte = true;
  Ouvrir(2);
  EXPECT_EQ(Fiche->PremiereLigne(), 2);
  Fiche->CliquerCellule("ColVoeuIndispensable", Ligne(m[0]));
  EXPECT_EQ(ArticleRencontre(m[0]).VoeuProfesseur, VoeuSouhaite);
}

TEST_F(DesideratasRencontreFicheTest, TwoTeachersShowTheTeacherColumnAndNoGuardianSelectedShowsTheMessage) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  (void)Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0]);
  (void)Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[1]);
  Selectionner(2, {Ecole.Professeurs[0], Ecole.Professeurs[1]});
  Ouvrir(2);
  EXPECT_EQ(std::ranges::count(Fiche->Colonnes(), "ColNomProfesseur"), 1);
  EXPECT_EQ(Fiche->Lignes().Nombre(), 2u);
  EXPECT_EQ(Fiche->TexteTitre().rfind("2 professeurs", 0), 0u) << Fiche->TexteTitre();
  // The guardians' tab with no guardian selected, whatever teachers are selected.
  Fiche.reset();
  Ouvrir(17);
  EXPECT_FALSE(Fiche->LabelMessage->isHidden());
  EXPECT_EQ(Fiche->LabelMessage->Caption().toStdString(), TraduireOuCle("FicAffRencontreResponsableSansSelecDes"));
  EXPECT_EQ(Fiche->Lignes().Nombre(), 0u);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The teacher shown and the student the creation's chooser answers.
struct TServicesCreationSouhaits : TServicesRencontresEssai {
  std::vector<std::uint32_t> Professeurs, Eleves;
  std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t g) override {
    return g == GenreProfesseursRencontre ? Professeurs : std::vector<std::uint32_t>{};
  }
  bool ChoisirElevesRencontre(std::uint32_t, std::vector<std::uint32_t>& e) override {
    e = Eleves;
    return !e.empty();
  }
  std::uint32_t Matiere = 0;
  bool ChoisirMatiereRencontre(std::uint32_t& m, const std::string&, const std::string&, const TRect&) override { return m = Matiere, m != 0; }
};

TEST_F(DesideratasRencontreFicheTest, SelectAllTakesEveryRowAndTheButtonCreatesAMeetingForTheTeacher) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p), b = Rencontre(s, Ecole.Eleves[1], p);
  Selectionner(2, {p});
  TServicesCreationSouhaits services;
  services.Genre = GenreProfesseursRencontre, services.Professeurs = {p}, services.Eleves = {Ecole.Eleves[2]};
  Fiche = std::make_unique<TFicheAffDesideratasRencontre>(Base, &services);
  Fiche->resize(900, 500);
  Fiche->Entrer();
  Fiche->show();
  ASSERT_EQ(Fiche->Lignes().Nombre(), 2u);
  // Select all: both meetings are the selection and both rows are selected.
  IFicheAffRencontre& affichage = *Fiche;
  EXPECT_FALSE(affichage.MarqueSelection());
  affichage.ToutSelectionner();
  std::vector<std::uint32_t> choisies = ContexteRencontres(Base).ContenuFicheRencontre.Rencontres();
  std::ranges::sort(choisies);
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(Fiche->ListeDesiderata->NombreLignesSelectionnees(), 2);
  // A row chosen in the list: its meeting alone.
  Fiche->ListeDesiderata->ViderSelection();
  ChoisirLigne(b);
  Fiche->ListeDesiderata->SurSelection(Fiche->ListeDesiderata);
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres(), std::vector<std::uint32_t>{b});
  // The button, painted under the list, creates the chosen student's meeting with the teacher.
  ASSERT_TRUE(Fiche->BtnAjouterRencontre->isVisible());
  EXPECT_TRUE(Fiche->BtnAjouterRencontre->isEnabled());
  EXPECT_EQ(Fiche->BtnAjouterRencontre->Caption().toStdString(), "Créer une nouvelle rencontre");
  EXPECT_GE(Fiche->BtnAjouterRencontre->geometry().top(), Fiche->ListeDesiderata->geometry().bottom());
  (void)KitTest::Rendu(*Fiche, "desideratas-rencontres-creation");
  Fiche->BtnAjouterRencontre->OnClick(Fiche->BtnAjouterRencontre);
  ASSERT_EQ(Fiche->Lignes().Nombre(), 3u) << "the new meeting is listed";
  const std::vector<std::uint32_t> selection = SelectionRencontres(Base);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(ArticleRencontre(selection[0]).PointeurEleve, Ecole.Eleves[2]);
  EXPECT_EQ(ArticleRencontre(selection[0]).PointeurProfesseur, p);
  EXPECT_FALSE(Fiche->LabelProfPrincipal->isVisible()) << "no main teachers' line for teachers";
  // A subject cell: the subject chosen in the chooser is written, without a question.
  services.Matiere = Ecole.Matieres[0];
  const std::size_t questions = services.Questions.size();
  Fiche->CliquerCellule("ColMatiereRencontre", Ligne(a));
  EXPECT_EQ(ArticleRencontre(a).PointeurMatiere, Ecole.Matieres[0]);
  EXPECT_EQ(services.Questions.size(), questions);
  // The list deletes its selected meeting after the question; the other rows stay.
  services.Reponse = true;
  Fiche->ListeDesiderata->ViderSelection();
  ChoisirLigne(b);
  ASSERT_TRUE(Fiche->ListeDesiderata->SurRequeteSuppression(Fiche->ListeDesiderata, TListCoord{0, Ligne(b)}));
  Fiche->ListeDesiderata->SurSuppression(Fiche->ListeDesiderata);
  EXPECT_FALSE(TRencontre::Existe(Base, b));
  EXPECT_TRUE(TRencontre::Existe(Base, a));
  EXPECT_EQ(Fiche->Lignes().Nombre(), 2u);
  EXPECT_LT(Fiche->Lignes().Position(b), 0);
  // The title's font follows the display size.
  QSize taille;
  Fiche->GetTailleNecessaire(TInfosDisposition{1, 1, 0, 16, 6}, taille);
  Fiche->resize(901, 500);
  EXPECT_EQ(Fiche->LabelTitre->font().pointSize(), 8);
  Fiche->GetTailleNecessaire(TInfosDisposition{7, 1, 0, 20, 8}, taille);
  Fiche->resize(900, 500);
  EXPECT_EQ(Fiche->LabelTitre->font().pointSize(), 10);
  // In consultation the button is disabled and nothing is deleted.
  services.Consulte = true;
  Fiche->Actualiser(0);
  EXPECT_FALSE(Fiche->BtnAjouterRencontre->isEnabled());
  EXPECT_FALSE(Fiche->ListeDesiderata->SurRequeteSuppression(Fiche->ListeDesiderata, TListCoord{0, Ligne(a)}));
}

// A click on a row, under the titles and the quick-entry row, makes that row's meeting the
// selection; dragged out, the row carries the meeting's teacher and guardian.
TEST_F(DesideratasRencontreFicheTest, AClickedRowIsItsMeetingAndItsDragNamesTheTeacherAndGuardian) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::vector<std::uint32_t> m = {Rencontre(s, Ecole.Eleves[0], p), Rencontre(s, Ecole.Eleves[1], p)};
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, Ecole.Eleves[1], &re), 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, m[1], re.Responsable1, 0, &r, 0));
  delete r;
  Selectionner(2, {p});
  Ouvrir(2);
  ASSERT_EQ(Fiche->Lignes().Nombre(), 2u);
  TBVSkinListe& l = *Fiche->ListeDesiderata;
  QWidget* interne = l.ListeInterne();
  const TRect rangee = l.RectangleDeCellule(0, Ligne(m[1]));
  const QPoint point(l.XColonneNommee("ColNomEleve") + 5, (rangee.Top + rangee.Bottom) / 2);
  const auto souris = [&](QEvent::Type t, QPoint q) {
    const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, q, interne->mapToGlobal(q), Qt::LeftButton, tenus, {});
    QApplication::sendEvent(interne, &e);
  };
  souris(QEvent::MouseButtonPress, point);
  souris(QEvent::MouseMove, point + QPoint(0, 10));
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres(), std::vector<std::uint32_t>{m[1]});
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  EXPECT_EQ(Kit->FantomeCourant->Texte.toStdString(),
            NomProfesseurRencontre(Base, p, 7) + " - " + CiviliteNomResponsable(Base, re.Responsable1));
  souris(QEvent::MouseButtonRelease, point);
  EXPECT_EQ(Fiche->Lignes().Nombre(), 2u) << "released inside: nothing deleted";
}

TEST_F(DesideratasRencontreFicheTest, AStudentsWishesShowTheMainTeachersOfItsClassAboveTheList) {
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t eleve = Ecole.Eleves[0];
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, TRelationRessourceEleve::ClasseDEleve(Base, eleve),
                                            Ecole.Professeurs[0], false));
  (void)Rencontre(s, eleve, Ecole.Professeurs[1]);
  Selectionner(4, {eleve});
  ContexteRencontres(Base).OptionResponsablesRencontre = 3;
  Ouvrir(4);
  ASSERT_TRUE(Fiche->ListeDesiderata->isVisible()) << Fiche->LabelMessage->Caption().toStdString();
  EXPECT_TRUE(Fiche->LabelProfPrincipal->isVisible());
  EXPECT_EQ(Fiche->LabelProfPrincipal->Caption().toStdString(), TexteProfesseursPrincipauxSouhaits(Base, eleve));
  EXPECT_LE(Fiche->LabelProfPrincipal->geometry().bottom(), Fiche->ListeDesiderata->geometry().top());
  (void)KitTest::Rendu(*Fiche, "desideratas-rencontres-eleve");
}

}  // namespace
}  // namespace brevanor::test
