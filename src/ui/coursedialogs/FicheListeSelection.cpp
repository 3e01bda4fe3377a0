/*
 * Runs a pop-up list and turns the way the user leaves it into a result code. ChoisirDansListe
 * builds a new window, lets the initialiser fill it, has Disposer measure and place it, then runs
 * it. Buttons, keys, double click, loss of activation and closing all report through ModalResult,
 * where 0 means that nothing was decided yet. The controls exist only once FormCreate has run, and
 * NombreLignes must be set before Disposer, which sizes the list and the window from it.
 */
#include "ui/coursedialogs/FicheListeSelection.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr int lsHauteurBoutons = 31, lsLargeurBouton = 75, lsHauteurBouton = 25, lsHauteurLigne = 19;
constexpr int lsLargeurClient = 354, lsHauteurClient = 316;

QString lsTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheListeSelection::TFicheListeSelection(TEtatListeSelection& etat, QWidget* owner)
    : TBVSkinFormArrondie(owner), EtatFenetre(etat) {}

TFicheListeSelection::~TFicheListeSelection() = default;

// The constructor only binds the state, so the step that creates the controls is registered under
// the class name before the window is made.
TFicheListeSelection* TFicheListeSelection::Creer(TEtatListeSelection& etat) {
  EnregistrerConstructeurFenetreArrondie("TFicheListeSelection", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheListeSelection*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheListeSelection>(etat);
}

void TFicheListeSelection::FormCreate() {
  setObjectName("FicheListeSelection");
  setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);

  PanelBouton = new TZoKPanel(this);
  PanelBouton->setObjectName("PanelBouton");
  PanelBouton->SetBevelOuter(bvNone);
  // The lambda copies the result code because the click handler outlives this call. The result is
  // written before hide(), so the deactivation that hiding causes finds it already set.
  const auto bouton = [this](const char* nom, const char* cle, int resultat) {
    auto* b = new TBVbsSkinButton(PanelBouton);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(lsTexte(cle));
    b->resize(lsLargeurBouton, lsHauteurBouton);
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      hide();
    };
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "FicLstSelectionAnnuler", ResultatListeAnnuler);
  BtnAnnuler->Cancel = true;
  BtnValider = bouton("BtnValider", "FicLstSelectionValider", ResultatListeOK);

  MemoCommentaire = new TBVSkinMemo(this);
  MemoCommentaire->setObjectName("MemoCommentaire");
  MemoCommentaire->setReadOnly(true);
  // The layout counts the commentary by its line breaks, so a wrapped line would need height that
  // was not reserved.
  MemoCommentaire->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoCommentaire->hide();

  PanelFiltre = new TZoKPanel(this);
  PanelFiltre->setObjectName("PanelFiltre");
  PanelFiltre->SetBevelOuter(bvNone);
  PanelFiltre->hide();

  ListeSelection = new TBVSkinListe(this);
  ListeSelection->setObjectName("ListeSelection");
  ListeSelection->SetZoKOptions(SansSelection);
  ListeSelection->ListeInterne()->Editable = false;
  ListeSelection->ListeInterne()->SetDefaultRowHeight(lsHauteurLigne);
  // An installed SurSelectionLignes replaces the default, so it has to update the OK button
  // itself. It is looked up at each change of selection, which lets the initialiser install it
  // after this point.
  ListeSelection->SurSelection = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      if (SurSelectionLignes)
        SurSelectionLignes();
      else
        MettreAJourValider();
    });
  };
  ListeSelection->OnDblClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      const TTableLignesSelection& t = EtatFenetre.Lignes;
      const std::vector<const TypeLigneListeSelection*> index = t.Index1();
      // Selected rows count from 1 and the index from 0: row 3 reads index[2]. With no selection r
      // is -1 and the line passed on is null, as it is for a row beyond the index.
      const int r = ListeSelection->NombreLignesSelectionnees() > 0
                        ? static_cast<int>(ListeSelection->LigneSelectionnee(1)) - 1
                        : -1;
      const TypeLigneListeSelection* ligne = r >= 0 && r < static_cast<int>(index.size()) ? index[r] : nullptr;
      const int resultat = ResultatApresDoubleClic(EtatFenetre.Mode, ligne, ModalResult);
      // An unchanged result means that the double click decides nothing, and the window stays
      // open.
      if (resultat != ModalResult) {
        ModalResult = resultat;
        hide();
      }
    });
  };
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers m) { Touche(touche, m); };
  SetClientWidth(lsLargeurClient);
  SetClientHeight(lsHauteurClient);
}

// Setting touche to 0 marks the key as consumed; keys not handled here keep their value. Enter
// does not validate: it moves the focus to OK, and only when a row is selected.
void TFicheListeSelection::Touche(int& touche, Qt::KeyboardModifiers) {
  if (touche == Qt::Key_Escape) {
    ModalResult = ResultatListeAnnuler;
    hide();
    touche = 0;
    return;
  }
  // Rows count from 1, so 0 can stand for no selection.
  const int selection = ListeSelection->NombreLignesSelectionnees() > 0
                            ? static_cast<int>(ListeSelection->LigneSelectionnee(1))
                            : 0;
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    if (selection > 0) BtnValider->setFocus();
    touche = 0;
    return;
  }
  if (touche != Qt::Key_Up && touche != Qt::Key_Down) return;
  const int suivante = LigneApresFleche(touche == Qt::Key_Up, selection, NombreLignes);
  if (suivante > 0 && suivante != selection) {
    // The old selection is emptied first so that an arrow leaves a single row selected, even in a
    // list that accepts several.
    ListeSelection->ViderSelection();
    ListeSelection->SelectionnerLigne(suivante);
    ListeSelection->MontrerSelection();
    MettreAJourValider();
  }
  touche = 0;
}

TBVSkinCheckBox* TFicheListeSelection::AjouterFiltre(const QString& libelle, bool coche,
                                                    std::function<void(void*)> gestionnaire, void* objet,
                                                    bool colonneDroite, bool actif) {
  auto* c = new TBVSkinCheckBox(PanelFiltre);
  c->SetCaption(libelle);
  c->SetCoche(coche);
  c->setEnabled(actif);
  // The rectangle comes from the client width at the time of the call. Placer later resizes the
  // panel but does not move the boxes.
  const TRectFiltre r = CompteFiltres.Ajouter(ClientWidth(), colonneDroite);
  c->setGeometry(r.X, r.Y, r.Largeur, r.Hauteur);
  // The handler is moved into the closure, but objet stays a bare pointer: it must remain valid as
  // long as the box can be clicked.
  c->OnClick = [this, gestionnaire = std::move(gestionnaire), objet](QWidget*) {
    ProtegerGestionnaire([&] {
      if (gestionnaire) gestionnaire(objet);
    });
  };
  Filtres.push_back(c);
  PanelFiltre->resize(PanelFiltre->width(), CompteFiltres.HauteurPanneau());
  return c;
}

void TFicheListeSelection::MettreAJourValider() {
  BtnValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
}

// The row counts are set before anything is measured, because the heights and widths handed to the
// layout are read back from the list. Five rows with a creation row give 2 fixed rows and 7 in
// all; an empty list without creation keeps 1 row and none fixed.
void TFicheListeSelection::Disposer(QPoint point, const QString& commentaire) {
  Commentaire = commentaire;
  TEntreeDispositionListe e;
  e.NombreLignes = NombreLignes;
  e.LignesAAfficher = NombreLignesAAfficher ? NombreLignesAAfficher() : 0;
  e.AvecCreation = (ListeSelection->ZoKOptions() & AvecCreation) != 0;
  const int fixes = e.AvecCreation ? 2 : 1;
  // Fixed rows stay at 0 while the row count changes and return only when there are data rows, so
  // their number remains below the total.
  ListeSelection->SetFixedRows(0);
  ListeSelection->SetRowCount(std::max(fixes + NombreLignes, e.AvecCreation ? 2 : 1));
  if (NombreLignes > 0) ListeSelection->SetFixedRows(fixes);
  // Measures the first data row, or the last existing row when there is none: with a single row,
  // min(1, 0) gives row 0.
  e.HauteurLigne = ListeSelection->HauteurLigne(std::min(fixes, ListeSelection->RowCount() - 1));
  e.AvecNiveauxTri = ListeSelection->NombreTris() > 0;
  e.HauteurNecessaire = ListeSelection->HauteurNecessaire();
  e.LargeurNecessaire = ListeSelection->LargeurNecessaire();
  e.HauteurBoutons = lsHauteurBoutons;
  // Splitting an empty string would give one empty line, and so a commentary height for no text.
  const QStringList lignes = commentaire.isEmpty() ? QStringList() : commentaire.split("\r\n");
  e.LignesCommentaire = static_cast<int>(lignes.size());
  e.HauteurTexteCommentaire = QFontMetrics(MemoCommentaire->font()).height();
  e.HauteurFiltres = CompteFiltres.HauteurPanneau();
  const TDispositionListe d = DisposerListeSelection(e);
  MemoCommentaire->setPlainText(lignes.join("\n"));
  MemoCommentaire->setVisible(d.HauteurCommentaire > 0);
  MemoCommentaire->resize(MemoCommentaire->width(), d.HauteurCommentaire);
  PanelFiltre->setVisible(d.FiltresVisibles);
  SetClientWidth(d.LargeurClient);
  SetClientHeight(d.HauteurClient);
  move(point);
  // Called directly because a hidden window gets its resize event only later, and an unchanged
  // size gives none.
  Placer();
}

void TFicheListeSelection::Placer() {
  // A resize can arrive before FormCreate has run. The list is the last control created there, so
  // once it exists the others do too.
  if (ListeSelection == nullptr) return;
  const QRect zone = contentsRect();
  int haut = zone.top();
  // isVisibleTo ignores that the window itself is still hidden, as it is when Disposer runs;
  // isVisible would answer false and leave the memo out.
  if (MemoCommentaire->isVisibleTo(this)) {
    MemoCommentaire->setGeometry(zone.left(), haut, zone.width(), MemoCommentaire->height());
    haut += MemoCommentaire->height();
  }
  if (PanelFiltre->isVisibleTo(this)) {
    PanelFiltre->setGeometry(zone.left(), haut, zone.width(), CompteFiltres.HauteurPanneau());
    haut += PanelFiltre->height();
  }
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: a zone from 0 to 315 puts
  // the button strip at 285.
  const int basListe = zone.bottom() + 1 - lsHauteurBoutons;
  ListeSelection->setGeometry(zone.left(), haut, zone.width(), std::max(basListe - haut, 0));
  PanelBouton->setGeometry(zone.left(), basListe, zone.width(), lsHauteurBoutons);
  // Buttons are placed from the right edge: in a panel 354 wide, OK lands at 275 and Cancel at
  // 196, both 3 from the top.
  int droite = PanelBouton->width() - 4;
  for (TBVbsSkinButton* b : {BtnValider, BtnAnnuler}) {
    droite -= b->width();
    b->move(droite, (lsHauteurBoutons - lsHauteurBouton) / 2);
    droite -= 4;
  }
}

void TFicheListeSelection::Actualiser() {
  if (SurActualiser) SurActualiser();
  ListeSelection->Invalidate();
}

void TFicheListeSelection::Activer(bool actif) {
  TBVSkinFormArrondie::Activer(actif);
  // Only a window still shown loses its activation to a click outside: the deactivation that
  // follows OK or Cancel hiding the window keeps the result.
  if (!actif && isVisible()) FormDeactivate();
}

void TFicheListeSelection::FormDeactivate() {
  ModalResult = ResultatApresDesactivation(EtatFenetre.Mode, ModalResult);
  if (isVisible()) hide();
}

void TFicheListeSelection::closeEvent(QCloseEvent* e) {
  // A close with nothing decided counts as Cancel; a result already set is kept.
  if (ModalResult == 0) ModalResult = ResultatListeAnnuler;
  TBVSkinFormArrondie::closeEvent(e);
}

void TFicheListeSelection::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // Spontaneous show events come from the window system, for instance on restoring the window, and
  // must not reset the focus. The program's own show brings OK into line with the rows the
  // initialiser selected.
  if (e->spontaneous()) return;
  ProtegerGestionnaire([this] {
    if (SurSelectionLignes)
      SurSelectionLignes();
    else
      MettreAJourValider();
    ListeSelection->ListeInterne()->setFocus();
  });
}

void TFicheListeSelection::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Placer();
}

int ChoisirDansListe(TFicheListeSelection*& fenetre, TEtatListeSelection& etat, void* liste, QPoint point,
                     const QString& titre, std::function<int()> nombreLignesAffichees,
                     std::function<void(void*, int)> surRienAChoisir, bool forcer,
                     std::function<void(QWidget*, int)> surFermeture, const TInitialiseurListe& initialiser,
                     const QString& commentaire) {
  // Returns before the delete, so the previous window and its selection stay readable.
  if (!initialiser) return ResultatListeAnnuler;
  delete fenetre;
  fenetre = TFicheListeSelection::Creer(etat);
  TFicheListeSelection& f = *fenetre;
  f.SetCaption(titre);
  f.ListeSelection->SupprimerColonnes();
  initialiser(f, liste);
  // Added after the initialiser, which may have replaced the options; the flags it chose are kept.
  f.ListeSelection->SetZoKOptions(static_cast<TZoKOptions>(f.ListeSelection->ZoKOptions() | AvecModification));
  if (nombreLignesAffichees) f.NombreLignesAAfficher = std::move(nombreLignesAffichees);
  if (surFermeture) f.SurFermeture = std::move(surFermeture);
  f.Disposer(point, commentaire);
  if (forcer || f.NombreLignes > 0) {
    // Anything other than OK, 0 included, is reported as Cancel.
    const int resultat = f.Executer() == ResultatListeOK ? ResultatListeOK : ResultatListeAnnuler;
    // The window closes when its loop ends, whatever ended it.
    if (f.SurFermeture) f.SurFermeture(&f, resultat);
    return resultat;
  }
  // The window was built but not shown; it stays in fenetre until the next call.
  if (surRienAChoisir) surRienAChoisir(liste, 0);
  return ResultatListeAnnuler;
}

}  // namespace brevanor
