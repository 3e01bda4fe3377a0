// The daily study-hall display offscreen over the study-hall school (a class of 20 in lessons at
// steps 0 and 6 of day 0, its part G1 busy at step 3): the first visit's ticks, the boxes of the
// planning painted at the cells' points, the message of a day without study hall, the choice
// of classes, and the caption of the mid-day box.
#include <gtest/gtest.h>

#include "core/objects/Calendrier.h"
#include "core/objects/Traduction.h"
#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/PermanenceJournaliereFiche.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "kernel/Traduire.h"
#include "model/OutilsGrille.h"
#include "model/reference/TypesDispo.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class PermanenceJournaliereFiche : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    Kit = std::make_unique<TContexteKit>();
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
    CoursA(GenrePartieDeClasse, g1, 3);
    EtatPermanenceJournaliere() = {};
    fiche = std::make_unique<TFicheZOKPermanenceJournaliere>(base);
    fiche->ControlePrincipal()->resize(900, 420);
  }
  void TearDown() override {
    fiche.reset();
    EtatPermanenceJournaliere() = {};
    Kit.reset();
    essai::TEcolePermanenceEssai::TearDown();
  }
  // The week of the school year's first lessons, with places without lessons counted alone.
  void SemaineSansCours() {
    fiche->CocherMotifs(MotifPlacesSansCours);
    fiche->CocherPlages(0);
    fiche->ChoisirSemaine(TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]));
  }
  static std::string Texte(const char* cle, const char* texte) { return TexteRessource({cle, texte}); }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheZOKPermanenceJournaliere> fiche;
};

TEST_F(PermanenceJournaliereFiche, LaPremiereVisiteCocheToutEtMontreLePremierJour) {
  fiche->Entrer();
  for (TBVSkinCheckBox* c : {fiche->CBCoursNonRemplaces, fiche->CBCoursPermanence, fiche->CBPlacesSansCours,
                             fiche->CBPlageDebutFin, fiche->CBPlageIndispo, fiche->CBPlageDemiPension})
    EXPECT_TRUE(c->Checked()) << c->objectName().toStdString();
  EXPECT_EQ(fiche->ListeJoursPlanning->currentIndex(), 0);
  const TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  EXPECT_GE(etat.Semaine, 1);
  EXPECT_LE(etat.Semaine, 52);
  // A week of A is painted in the base's colour of A weeks, one of B in that of B weeks.
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  for (std::uint32_t f : {1u, 2u}) {
    const std::int32_t w = TMethodesDomaine::PremiereSemaine(grille.DomainesFrequences[f]);
    if (w < 1) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(fiche->ChoixSemaine->SurCouleurCelluleActive(nullptr, w)),
              static_cast<std::uint32_t>(CouleurFrequence(*infos, 2, f)))
        << "week " << w;
  }
  // A week's hint is the date of its first day.
  EXPECT_EQ(fiche->ChoixSemaine->SurAccederInfoFantome(nullptr, 3).toStdString(),
            TMethodesCalendrier::DebutSemaineEnTexte(0, GrilleDeBase(base).DebutAnnee + 14));
  // Without half-board services the third time-range box names the mid-day break.
  EXPECT_EQ(fiche->CBPlageDemiPension->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_MiJournee", "Pause de la mi-journée"));
  // Left, the boxes are kept; a new window ticks them so again.
  fiche->CocherMotifs(MotifCoursPermanence);
  fiche->Sortir();
  fiche = std::make_unique<TFicheZOKPermanenceJournaliere>(base);
  fiche->Entrer();
  EXPECT_EQ(fiche->MotifsCoches(), MotifCoursPermanence);
  EXPECT_EQ(fiche->PlagesCochees(), 7);
}

TEST_F(PermanenceJournaliereFiche, LaSemaineEtLeChoixSuiventLesNouvellesDatesDeLAnnee) {
  fiche->Entrer();
  fiche->ChoisirSemaine(40);
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  // The year now starts a week later and ends after 20 weeks: week 40 is past its end, so its
  // start, outside the displayed period, becomes the period's first date: week 1.
  const double debut = GrilleDeBase(base).DebutAnnee + 7, fin = debut + 20 * 7 - 1;
  ASSERT_TRUE(ReglageReussi(SetDateDebutAnnee(contexte, *infos, debut)));
  ASSERT_TRUE(ReglageReussi(SetDateFinAnnee(contexte, *infos, fin)));
  SignalerDatesAnneeModifiees(fiche.get());
  EXPECT_EQ(EtatPermanenceJournaliere().Semaine, 1);
  const TCustomDomaine* d = fiche->ChoixSemaine->GetDomaine(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(1, 1));
  EXPECT_EQ(fiche->ChoixSemaine->PremierJour().toStdString(), platform::FormaterDate("dd/mm/yyyy", debut));
  EXPECT_EQ(fiche->ChoixSemaine->DernierJour().toStdString(), platform::FormaterDate("dd/mm/yyyy", fin));
  EXPECT_EQ(fiche->ChoixSemaine->SurAccederInfoFantome(nullptr, 1).toStdString(),
            TMethodesCalendrier::DebutSemaineEnTexte(0, debut));
  // A week within the year stays.
  fiche->ChoisirSemaine(5);
  SignalerDatesAnneeModifiees(fiche.get());
  EXPECT_EQ(EtatPermanenceJournaliere().Semaine, 5);
}

TEST_F(PermanenceJournaliereFiche, LePlanningPeintUneBoiteParSuiteDeMemeCertitude) {
  fiche->Entrer();
  SemaineSansCours();
  ASSERT_NE(fiche->GrillePlanning, nullptr);
  EXPECT_TRUE(fiche->LabelAucunEtFerie->isHidden());
  TGrillePlanningPermanence& g = *fiche->GrillePlanning;
  const QImage image = KitTest::Rendu(g, "permanence-journaliere");
  // A point inside a box, clear of its centred text.
  const auto interieur = [&](std::uint32_t pas, std::uint32_t rang) {
    const QRect c = g.Case(pas, rang);
    return image.pixelColor(c.left() + 7, c.top() + 7);
  };
  // Row 1, the class: steps 1-2 certain (one white box, over the line between the cells),
  // step 3 an upper bound (silver), step 0 a lesson (no box: the bare cell).
  const QRect deux = g.Case(2, 1);
  EXPECT_EQ(image.pixelColor(deux.left(), deux.top() + 4), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(g.Case(2, 2).left(), g.Case(2, 2).top() + 4), QColor(128, 128, 128));
  EXPECT_EQ(interieur(1, 1), QColor(Qt::white));
  EXPECT_EQ(interieur(3, 1), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixelColor(g.Case(0, 1).left(), g.Case(0, 1).center().y()), QColor(128, 128, 128));
  const QRect borne = g.Case(3, 1).adjusted(3, 3, -3, -3);
  bool encre = false;
  for (int x = borne.left(); x < borne.right(); ++x)
    encre = encre || image.pixelColor(x, borne.center().y()).red() < 60;
  EXPECT_TRUE(encre) << "the bound's text";
  // Rows 3 and 4, parts A and B: a box inset by 5 pixels at step 3, framed in black, white
  // inside.
  const QRect a3 = g.Case(3, 3), b3 = g.Case(3, 4);
  EXPECT_EQ(image.pixelColor(a3.left() + 5, a3.top() + 8), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(b3.left() + 6, b3.top() + 6), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(b3.left() + 3, b3.top() + 3), QColor(Qt::white));  // the bare cell
  EXPECT_EQ(interieur(1, 3), QColor(Qt::white));
  const auto centre = [&](std::uint32_t pas, std::uint32_t rang) { return image.pixelColor(g.Case(pas, rang).center()); };
  // The row titles' frames meet over the grid line: one pixel above the first row, two above
  // the others, so the title's own top line stays its fill.
  const QColor grisCadre(128, 128, 128);
  EXPECT_EQ(image.pixelColor(3, g.Case(0, 1).top() - 1), grisCadre);
  EXPECT_NE(image.pixelColor(3, g.Case(0, 1).top()), grisCadre);
  for (std::uint32_t r = 2; r <= 4; ++r) {
    EXPECT_EQ(image.pixelColor(3, g.Case(0, r).top() - 2), grisCadre) << r;
    EXPECT_NE(image.pixelColor(3, g.Case(0, r).top() - 1), grisCadre) << r;
    EXPECT_NE(image.pixelColor(3, g.Case(0, r).top()), grisCadre) << r;
  }
  // The total row under the four rows, filled.
  EXPECT_NE(centre(1, 5), QColor(Qt::white));
  // The line between two steps: full on the hour, broken (dashed or dotted) within it; read on
  // row 4 (part B, a box at step 3 only), clear of the lime line.
  const TGrilleSemaine grille = GrilleDeBase(base);
  for (std::uint32_t pas = 5; pas + 1 < grille.PasParJour; ++pas) {
    if (pas == grille.FinMatin || pas == grille.DebutApresMidi) continue;
    const QRect c = g.Case(pas, 4);
    int gris = 0;
    for (int y = c.top() + 1; y < c.bottom(); ++y) gris += image.pixelColor(c.left(), y) == QColor(128, 128, 128);
    const bool plein = TraitPas(static_cast<int>(pas), static_cast<int>(std::max(1u, grille.PasParHeure)), 0) ==
                       TTraitPas::Plein;
    if (plein)
      EXPECT_EQ(gris, c.height() - 2) << "step " << pas;
    else
      EXPECT_LT(gris, c.height() - 2) << "step " << pas;
  }
  // The mid-day break's lime line.
  if (grille.FinMatin < grille.PasParJour)
    EXPECT_EQ(image.pixelColor(g.Case(grille.FinMatin, 2).left() + 1, g.Case(grille.FinMatin, 2).center().y() - 8),
              QColor(0, 255, 0));
}

TEST_F(PermanenceJournaliereFiche, UnJourSansPermanenceEtLAnnulationDuChoixNeRecalculentRien) {
  fiche->Entrer();
  SemaineSansCours();
  const std::uint32_t calculs = fiche->Infos().NombreCalculsModele();
  fiche->ChoisirJour(1);
  EXPECT_EQ(fiche->GrillePlanning, nullptr);
  EXPECT_FALSE(fiche->LabelAucunEtFerie->isHidden());
  EXPECT_EQ(fiche->LabelAucunEtFerie->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_AucunePermamence", "Aucune permamence ce jour"));
  // The title bar's configuration button asks for the classes counted: the day and the date
  // stand right of its title; cancelled with the box ticked, nothing is computed again.
  ASSERT_NE(fiche->PanelTitre->BoutonConfigurationControle(), nullptr);
  EXPECT_GE(fiche->ListeJoursPlanning->x(), fiche->PanelTitre->LargeurTitre() + 4);
  EXPECT_EQ(fiche->LabelTitre->x(), fiche->ListeJoursPlanning->geometry().right() + 1 + 4);
  const auto choisir = [&](int bouton) {
    bool vu = false;
    AgirSurProchaineFenetreModale([&vu, bouton](QWidget* w) {
      auto* boite = dynamic_cast<TBVConfirmationNCheckBox*>(w);
      ASSERT_NE(boite, nullptr);
      vu = true;
      EXPECT_FALSE(boite->NCheckBox->GetCheckBoxBasCochee());
      boite->NCheckBox->SetCheckBoxBasCochee(true);
      boite->Bouton(bouton)->Cliquer();
    });
    fiche->PanelTitre->OnConfigurationClick();
    EXPECT_TRUE(vu);
  };
  choisir(BVBNo);
  EXPECT_EQ(fiche->Infos().NombreCalculsModele(), calculs);
  EXPECT_FALSE(EtatPermanenceJournaliere().ClassesExtraites);
  // Validated, the extracted classes count alone: recomputed, and the title says so.
  choisir(BVBYes);
  EXPECT_EQ(fiche->Infos().NombreCalculsModele(), calculs + 1);
  EXPECT_TRUE(fiche->LabelTitre->Caption().endsWith(QString::fromStdString(Texte(
      "FicheZOK_PermanenceJournaliere_RS_UniquementExtraites", "(Unqiuement pour les classes extraites)"))));
  // The print's day computes the same rows.
  fiche->ChoisirClasses(true, false);
  fiche->ChoisirJour(0);
  std::unique_ptr<IInfosPermanenceJournaliere> jour = fiche->CreerJour();
  jour->Calculer(fiche->Semaine(), 0, false, fiche->Plages(), fiche->Criteres());
  ASSERT_EQ(jour->NombreLignes(), static_cast<std::int32_t>(fiche->Infos().NombreLignes()));
  ASSERT_GT(jour->NombreLignes(), 0);
  EXPECT_EQ(jour->Ligne(1)->Nom, "3A");
  EXPECT_EQ(TexteEffectifPermanence(jour->Ligne(1)->Effectifs.at(3)), "<= 8");
  // A public holiday on that Monday shows its message instead of the planning, and the
  // students-without-a-course titles its column by the holiday key.
  const TGrilleSemaine grille = GrilleDeBase(base);
  const double lundi = grille.DebutAnnee + 7.0 * (fiche->Semaine() - 1) + JourOuvreNumero(grille, 0);
  ASSERT_TRUE(CreerJourFerie(base, lundi, lundi));
  fiche->ChoisirJour(0);
  EXPECT_EQ(fiche->LabelAucunEtFerie->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_JourFerie", "Jour férié ou période de vacances"));
  EXPECT_EQ(TitreColonneClasseLibre(base, JourOuvreNumero(grille, 0), fiche->Semaine()),
            TraduireOuCle("FicAffClasseLibreFerie"));
  EXPECT_NE(TitreColonneClasseLibre(base, JourOuvreNumero(grille, 1), fiche->Semaine()),
            TraduireOuCle("FicAffClasseLibreFerie"));
}

TEST_F(PermanenceJournaliereFiche, LesCasesPortentLesDisponibilitesEtHachurentLaDemiJourneeNonOuvree) {
  // Day 0's afternoon is not worked; after the class's last lesson (step 6) it has a wish, a
  // soft and a hard unavailability on the three steps that follow.
  test::TGrilleFixe fixe;
  fixe.Valeur = GrilleDeBase(base);
  const TGrilleSemaine& grille = fixe.Valeur;
  ASSERT_GE(grille.PasParJour, 11u);
  fixe.Valeur.DemiJourneeOuvree[0][1] = false;
  ServicesParametres(contexte, base->GetNumero()).Grille = &fixe;
  struct Cas {
    std::uint8_t genre;
    std::uint32_t pas, couleur;
  };
  const std::vector<Cas> cas = {{GD_Voeu, 7, CouleurTypeDispoVertFonce(contexte)},
                                {GD_IndisponibiliteSouple, 8, CouleurTypeDispoOrange(contexte)},
                                {GD_IndisponibiliteDure, 9, CouleurTypeDispoBrun(contexte)}};
  for (const Cas& c : cas)
    ASSERT_TRUE(AjouterDisponibilite(base, GA_Classe, classe, c.genre, TypeDomaineHebdomadaire::AnneeEntiere(), c.pas,
                                     c.pas));
  fiche = std::make_unique<TFicheZOKPermanenceJournaliere>(base);
  fiche->ControlePrincipal()->resize(900, 420);
  fiche->Entrer();
  SemaineSansCours();
  ASSERT_NE(fiche->GrillePlanning, nullptr);
  TGrillePlanningPermanence& g = *fiche->GrillePlanning;
  const QImage image = KitTest::Rendu(g, "permanence-journaliere-disponibilites");
  // Row 1 is the class, row 3 its part A, which shares its class's availability; the colour is
  // read off the hatching's lines.
  const auto fond = [&](std::uint32_t pas, std::uint32_t rang) {
    const QRect c = g.Case(pas, rang).adjusted(3, 3, -3, -3);
    for (int x = c.left(); x <= c.right(); ++x)
      if (image.pixelColor(x, c.top()) != QColor(Qt::black)) return image.pixelColor(x, c.top());
    return QColor(Qt::black);
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(fond(c.pas, 1), VersQColor(c.couleur)) << "step " << c.pas;
    EXPECT_EQ(fond(c.pas, 3), VersQColor(c.couleur)) << "step " << c.pas;
  }
  // Each cell of the afternoon not worked is hatched in black, the lines running on across the
  // cells' boundaries; a worked cell without a box or availability has no ink.
  const auto noirs = [&](const QRect& zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) n += image.pixelColor(x, y) == QColor(Qt::black);
    return n;
  };
  bool hachure = false, ouvree = false;
  for (std::uint32_t pas = 10; pas < grille.PasParJour; ++pas) {
    const QRect c = g.Case(pas, 3).adjusted(2, 2, -2, -2);
    if (PlaceDansDemiJourneeOuvree(pas, grille)) {
      ouvree = true;
      EXPECT_EQ(noirs(c), 0) << "step " << pas;
    } else {
      hachure = true;
      EXPECT_GE(noirs(c), c.height()) << "step " << pas;
      // A line crossing the cell's bottom goes on at the top of the cell below.
      const QRect bas = g.Case(pas, 3), dessous = g.Case(pas, 4);
      for (int x = bas.left() + 6; x < bas.right() - 2; ++x)
        if (image.pixelColor(x, bas.bottom() - 1) == QColor(Qt::black)) {
          EXPECT_EQ(image.pixelColor(x - 4, dessous.top() + 2), QColor(Qt::black)) << "step " << pas << " x " << x;
          break;
        }
    }
  }
  EXPECT_TRUE(hachure);
  EXPECT_TRUE(ouvree || grille.DebutApresMidi <= 10);
  // In the smallest size class the row titles narrow to 110 pixels and the cells follow.
  fiche->Disposition.NiveauLargeur = 1;
  fiche->ChoisirJour(0);
  ASSERT_NE(fiche->GrillePlanning, nullptr);
  EXPECT_EQ(fiche->GrillePlanning->LargeurTitres, 110);
  EXPECT_EQ(fiche->GrillePlanning->Case(0, 1).left(), 110);
  EXPECT_EQ(fiche->LabelAucunEtFerie->x(), 110);
  ServicesParametres(contexte, base->GetNumero()).Grille = nullptr;
}

}  // namespace
}  // namespace brevanor
