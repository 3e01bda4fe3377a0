/*
 * Builds and paints the replacement list and keeps its widgets in step with the model. A change to
 * the search combo or to a checkbox writes all the options to the shared properties, then
 * Actualiser reads them back, has the model rebuild its rows and resizes the list to match. Cells
 * and headings are not stored in the list: painters ask TexteCellule and TitreColonne for their
 * text at drawing time, so changed model data needs only a repaint. Selection runs the other way,
 * from the list to the model. Model rows count from 0, while the list has heading rows first and
 * numbers its selectable rows from 1, hence the offsets in several methods.
 */
#include "daily/windows/SelectionRemplacantCadre.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "daily/windows/ContexteQuotidienRemplacement.h"
#include "model/courses/Ressources.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Annule{"FrameSelectionRemplacant_RS_Annule", "Annulé"};
// Names the totals' column in the list, in Titres and when its position is looked up for the
// period chooser, so the key has to be the same in all three.
constexpr const char* ColonneCumul = "COL_CUMUL_COMBO";
// Heights of an option panel and of a checkbox line; Disposer and HauteurNecessaire both build on
// them and must agree.
constexpr int csrPanneau = 24, csrCase = 20;

QString csrTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

const char* csrTitreGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreGroupe: return "FrameSelectionRemplacantGroupesDisponibles";
    case GenreClasse: return "FrameSelectionRemplacantClassesDisponibles";
    case GenrePartieDeClasse: return "FrameSelectionRemplacantPartiesDisponibles";
    case GenreSalle: return "FrameSelectionRemplacantSallesDisponibles";
    default: return "FrameSelectionRemplacantProfesseursDisponibles";
  }
}

}  // namespace

// Members are initialised in the order the header declares them, and each panel has to come before
// the controls it parents. The option widgets are created for every genre and merely hidden when
// it is not GenreProfesseur, so StockerOptions and Actualiser can use them without a test;
// ComboPeriode alone stays null for the other genres.
TCadreSelectionRemplacant::TCadreSelectionRemplacant(QWidget* parent, TProprietes& options,
                                                     IFournisseurRemplacants& fournisseur, TNetBase* base,
                                                     std::uint8_t genre)
    : TBVSkinFrame(parent),
      PanelOptionsLieesAuxAbsences(new QWidget(this)),
      LabelOptions(new QLabel(PanelOptionsLieesAuxAbsences)),
      ComboOptions(new TBVbsSkinComboBox(PanelOptionsLieesAuxAbsences)),
      CBOptionsMatiere(new TBVSkinCheckBox(this)),
      ListeRemplacants(new TBVSkinListe(this)),
      PanelAutresOptions(new QWidget(this)),
      CBOptionsEquipePeda(new TBVSkinCheckBox(PanelAutresOptions)),
      Options(options),
      Base(base),
      Genre(genre) {
  setWindowTitle(csrTr(csrTitreGenre(genre)));
  const auto cle = [base, genre](std::uint32_t r) { return RangRessource(base, genre, r); };
  const auto libellePartie = [base](std::uint32_t p) {
    return TLibellesRessources(base).LibelleRessource(GenrePartieDeClasse, p, 0, 2);
  };
  // The duration callback reaches the model through this and reads DebutAnnee when it is called,
  // not now. The window can therefore set the year's start after construction, but the callback
  // must not run before ModeleListe has been assigned.
  ModeleListe = std::make_unique<TModeleSelectionRemplacant>(
      genre, fournisseur, cle, libellePartie, [base, genre, this](std::uint32_t r, double debut, double fin) {
        return DureeRemplacementsEntreDates(base, genre, r, ModeleListe->DebutAnnee, debut, fin);
      });
  ModeleListe->Questions = QuestionsFiltreDeLaBase(base);
  LabelOptions->setText(csrTr("FrameSelectionRemplacantChercherParmi"));
  CBOptionsMatiere->SetCaption(csrTr("FrameSelectionRemplacantTenirCompteMatiere"));
  CBOptionsEquipePeda->SetCaption(csrTr("FrameSelectionRemplacantSelonEquipe"));
  for (const char* cleOption : ClesOptionsRechercheRemplacant) ComboOptions->addItem(csrTr(cleOption));
  ComboOptions->setCurrentIndex(0);
  // Qt emits activated only for a choice made by the user, so the setCurrentIndex calls in this
  // class do not come back here.
  QObject::connect(ComboOptions, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    StockerOptions();
    Actualiser();
  });
  // Both checkboxes share one handler, which stores before refreshing because Actualiser reloads
  // the options and would otherwise put the old state back.
  CBOptionsMatiere->OnClick = CBOptionsEquipePeda->OnClick = [this](QWidget*) {
    StockerOptions();
    Actualiser();
  };
  const bool profs = genre == GenreProfesseur;
  PanelOptionsLieesAuxAbsences->setVisible(profs);
  CBOptionsMatiere->setVisible(profs);
  PanelAutresOptions->setVisible(profs);

  TBVSkinListe& l = *ListeRemplacants;
  // Teachers get two heading rows: the count's title takes two lines, and the period chooser lies
  // over the second row of the totals' column.
  l.SetFixedRows(profs ? 2 : 1);
  l.ListeInterne()->SetDefaultRowHeight(HauteurLigneRemplacant);
  // Makes one painter per column. The column key is captured by value because the painter outlives
  // this constructor.
  const auto cellule = [this](const std::string& colonne) {
    return [this, colonne](TZoKCustomList*, int, int rangee, TListZoKDrawState etat, TRect& rect) {
      QPainter* p = ListeRemplacants->Canevas();
      if (p == nullptr) return;
      // Grid rows include the headings: with two of them, grid row 2 is model row 0. The range
      // test below guards the access when the grid and the model do not have the same number of
      // rows.
      const int ligne = rangee - ListeRemplacants->FixedRows();
      const auto& lignes = ModeleListe->Lignes();
      if (ligne < 0 || ligne >= static_cast<int>(lignes.size())) return;
      // Selection takes precedence over the insufficient style, so a selected row looks the same
      // whether or not it reaches the threshold.
      const bool choisie = (etat & gdSelected) != 0;
      const TColor fond = choisie ? ListeRemplacants->ListeInterne()->CouleurSelection()
                          : lignes[static_cast<std::size_t>(ligne)].Insuffisant ? CouleurRemplacantInsuffisant
                                                                                : CouleurRemplacantSuffisant;
      p->fillRect(VersQRect(rect), VersQColor(fond));
      p->save();
      p->setFont(PoliceKit("Arial", 8, false));
      p->setPen(VersQColor(choisie ? clWhite : clBlack));
      // Names are aligned left, figures centred; DT_NOPREFIX keeps an ampersand in a name from
      // being taken as a shortcut mark.
      DessinerTexteCelluleSansFond(*p, rect, 3, 0, TexteCellule(ligne, colonne),
                                   DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | (colonne == "1" ? 0 : DT_CENTER));
      p->restore();
    };
  };
  // The headings, bold, one line of the heading per fixed row.
  const auto titre = [this](const std::string& colonne) {
    return [this, colonne](TZoKCustomList*, int, int rangee, TListZoKDrawState, TRect& rect) {
      QPainter* p = ListeRemplacants->Canevas();
      if (p == nullptr) return;
      // The row number picks the line of the title: "A\nB" puts A in row 0 and B in row 1, while a
      // one-line title leaves row 1 empty.
      const QStringList lignes = TitreColonne(colonne).split('\n');
      if (rangee >= lignes.size()) return;
      p->save();
      p->setFont(PoliceKit("Arial", 8, true));
      p->setPen(VersQColor(clBlack));
      p->drawText(VersQRect(rect), Qt::AlignCenter | Qt::TextSingleLine, lignes[rangee]);
      p->restore();
    };
  };
  Titres["1"] = csrTr("FrameSelectionRemplacantNom");
  l.AjouterColonne("1", 155, TexteTraduit("FrameSelectionRemplacantNom"), {}, cellule("1"), {}, titre("1"));
  if (profs) {
    // The caption is empty here because the title depends on the unit and threshold; Actualiser
    // puts it in Titres["2"], where the painter finds it.
    l.AjouterColonne("2", 75, {}, {}, cellule("2"), {}, titre("2"));
    Titres[ColonneCumul] = csrTr("FrameSelectionRemplacantTotal");
    l.AjouterColonne(ColonneCumul, 120, TexteTraduit("FrameSelectionRemplacantTotal"), {}, cellule(ColonneCumul), {},
                     titre(ColonneCumul));
    ComboPeriode = new TBVbsSkinComboBox(ListeRemplacants);
    // A repaint is enough after a change of period, since the painter reads each row's total from
    // the model again.
    QObject::connect(ComboPeriode, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
      ModeleListe->ChoisirPeriode(k);
      ListeRemplacants->Invalidate();
    });
  }
  // The list numbers selected rows from 1, the model from 0: list row 3 becomes model row 2, and
  // an empty selection becomes -1.
  l.SurSelection = [this](QWidget*) {
    const int n = ListeRemplacants->NombreLignesSelectionnees();
    ModeleListe->Selectionner(n == 0 ? -1 : static_cast<int>(ListeRemplacants->LigneSelectionnee(1)) - 1);
  };
  resize(LargeurNecessaire(), 300);
}

TCadreSelectionRemplacant::~TCadreSelectionRemplacant() = default;

// Writes the three options together from the widgets, so they must already show the current state;
// a widget not yet loaded would overwrite its stored option.
void TCadreSelectionRemplacant::StockerOptions() {
  TOptionsSelectionRemplacant o;
  o.Recherche = ComboOptions->currentIndex();
  o.MatiereSouhaitee = CBOptionsMatiere->Checked();
  o.EquipePedagogique = CBOptionsEquipePeda->Checked();
  EcrireOptionsRemplacement(Options, o);
}

// The order matters: options go into the model before it rebuilds, and the headings, periods and
// row count are taken from the rebuilt model. The old selection is cleared before the row count
// changes, as its position means nothing among the new rows.
void TCadreSelectionRemplacant::Actualiser() {
  TModeleSelectionRemplacant& m = *ModeleListe;
  m.Options = LireOptionsRemplacement(Options);
  // Signals are held while the stored choice is written back, so that no listener takes it for a
  // new one.
  ComboOptions->blockSignals(true);
  ComboOptions->setCurrentIndex(m.Options.Recherche);
  ComboOptions->blockSignals(false);
  CBOptionsMatiere->SetCoche(m.Options.MatiereSouhaitee);
  CBOptionsEquipePeda->SetCoche(m.Options.EquipePedagogique);
  m.Actualiser();
  TBVSkinListe& l = *ListeRemplacants;
  if (Genre == GenreProfesseur) {
    // The count's heading: the threshold as a duration, or the number of places.
    const QString titre = m.EnDurees() ? csrTr("FrameSelectionRemplacantPotentiel").replace("%s", "\n" + DureesKit().FormaterNombreDePas(static_cast<int>(m.Seuil())))
                                       : csrTr("FrameSelectionRemplacantNombresPlaces").replace("%s", "\n");
    // The replaced "%s" carries the line break that splits this title over the two heading rows.
    Titres["2"] = titre;
    ComboPeriode->clear();
    for (const TPeriodeCumulRemplacant& p : m.Periodes())
      ComboPeriode->addItem(csrTr(p.Cle) + (p.Suffixe.empty() ? QString() : " " + QString::fromStdString(p.Suffixe)));
    ComboPeriode->setCurrentIndex(0);
  }
  l.ListeInterne()->ViderSelection();
  l.SetRowCount(l.FixedRows() + static_cast<int>(m.Lignes().size()));
  Disposer();
  l.Invalidate();
}

// An unknown column gives an empty title; find is used so that asking never adds an entry to the
// map.
QString TCadreSelectionRemplacant::TitreColonne(const std::string& colonne) const {
  const auto it = Titres.find(colonne);
  return it != Titres.end() ? it->second : QString();
}

// Takes a model row counted from 0 and gives empty text outside the rows. Special rows get a fixed
// label in the name column; the others get the resource's label.
QString TCadreSelectionRemplacant::TexteCellule(int ligne, const std::string& colonne) const {
  const auto& lignes = ModeleListe->Lignes();
  if (ligne < 0 || ligne >= static_cast<int>(lignes.size())) return {};
  const TLigneRemplacant& r = lignes[static_cast<std::size_t>(ligne)];
  const auto duree = [](std::uint32_t pas) { return DureesKit().FormaterNombreDePas(static_cast<int>(pas)); };
  if (colonne == "1") {
    switch (r.Nature) {
      case nlsAucun: return csrTr("WinConstAucun");
      case nlsPermanence: return csrTr("WinConstPermanence");
      case nlsAnnule: return QString::fromStdString(TexteRessource(RS_Annule));
      default: break;
    }
    return QString::fromStdString(TLibellesRessources(Base).LibelleRessource(Genre, r.Ressource, 0, 2));
  }
  // The same count is read as a number of steps or of places, depending on the model's current
  // mode.
  if (colonne == "2") return ModeleListe->EnDurees() ? duree(r.Compte) : QString::number(r.Compte);
  // Only nlsAucune rows show a total. That value is distinct from nlsAucun, which differs by one
  // letter and marks the row labelled with WinConstAucun.
  return r.Nature == nlsAucune ? duree(r.Cumul) : QString();
}

// Takes a model row, hence the + 1 for the list. With -1 the list is left without a selection, and
// the model is still told so that both agree.
void TCadreSelectionRemplacant::SelectionnerLigne(int ligne) {
  TBVSkinListe& l = *ListeRemplacants;
  l.ListeInterne()->ViderSelection();
  if (ligne >= 0 && ligne < static_cast<int>(ModeleListe->Lignes().size())) l.SelectionnerLigne(ligne + 1);
  ModeleListe->Selectionner(ligne);
  l.Invalidate();
}

void TCadreSelectionRemplacant::SelectionnerRessource(std::uint32_t ressource) {
  SelectionnerLigne(ModeleListe->LigneDeRessource(ressource));
}

// The sum of the initial column widths plus 24: 374 for teachers, 179 for the other genres.
int TCadreSelectionRemplacant::LargeurNecessaire() const {
  return Genre == GenreProfesseur ? 155 + 75 + 120 + 24 : 155 + 24;
}

// Teachers add 2 * 24 + 20 = 68 for the two panels and the subject checkbox, the same heights
// Disposer takes from the list.
int TCadreSelectionRemplacant::HauteurNecessaire() const {
  const int panneaux = Genre == GenreProfesseur ? 2 * csrPanneau + csrCase : 0;
  return HauteurNecessaireSelectionRemplacant(static_cast<int>(ModeleListe->Lignes().size()), 1, HauteurLigneRemplacant,
                                              ListeRemplacants->FixedRows() * HauteurLigneRemplacant, 6, panneaux);
}

// The cell rectangle is relative to the inner list, so it is shifted by that list's origin within
// this frame.
QRect TCadreSelectionRemplacant::RectangleLigne(int ligne) const {
  const TRect r = ListeRemplacants->ListeInterne()->RectangleCellule(0, ListeRemplacants->FixedRows() + ligne);
  const QPoint origine = ListeRemplacants->ListeInterne()->mapTo(this, QPoint(0, 0));
  return VersQRect(r).translated(origine);
}

void TCadreSelectionRemplacant::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

// Stacks the parts from the top, with the list taking what remains. For teachers at height 300 the
// list starts at 44 and gets 300 - 44 - 24 = 232; it never gets less than 40, even if the frame is
// too short.
void TCadreSelectionRemplacant::Disposer() {
  const int w = width();
  int y = 0;
  if (Genre == GenreProfesseur) {
    PanelOptionsLieesAuxAbsences->setGeometry(0, 0, w, csrPanneau);
    LabelOptions->setGeometry(4, 2, 170, csrPanneau - 4);
    ComboOptions->setGeometry(176, 2, std::max(40, w - 180), csrPanneau - 4);
    CBOptionsMatiere->setGeometry(4, csrPanneau, w - 8, csrCase);
    y = csrPanneau + csrCase;
  }
  const int bas = Genre == GenreProfesseur ? csrPanneau : 0;
  ListeRemplacants->setGeometry(0, y, w, std::max(40, height() - y - bas));
  if (Genre == GenreProfesseur) {
    PanelAutresOptions->setGeometry(0, height() - bas, w, bas);
    CBOptionsEquipePeda->setGeometry(4, 2, w - 8, csrCase);
    // The first column takes what the others leave.
    ListeRemplacants->SetLargeurColonneNommee("1", std::max(155, ListeRemplacants->ListeInterne()->width() - 75 - 120 - 4));
    // Read after the first column's width is set, because that width moves the totals' column and
    // the chooser has to follow it.
    const int x = ListeRemplacants->XColonneNommee(ColonneCumul);
    // With rows of 17 the chooser starts at 19 and is 15 high, inside the second heading row;
    // raise keeps it above the inner list.
    ComboPeriode->setGeometry(x + 4, HauteurLigneRemplacant + 2, 112, HauteurLigneRemplacant - 2);
    ComboPeriode->raise();
  } else {
    ListeRemplacants->SetLargeurColonneNommee("1", std::max(155, ListeRemplacants->ListeInterne()->width() - 4));
  }
}

}  // namespace brevanor
