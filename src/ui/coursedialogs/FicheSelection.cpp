/*
 * Runs the modal dialog that lets the user pick elements of one kind from a list. The caller
 * creates it with Creer, sets the kind with Preparer, adds its own columns, callbacks or
 * preselection, then calls Executer, which returns once the dialog is hidden. The records, the
 * options per kind and the Ctrl state live in the shared TSessionSelection, while the list control
 * knows only row numbers and asks the session for the record at each paint. The session's list has
 * a single current record, which painting and key handling both move. Closing by a button or by
 * loss of activation sets ModalResult and hides the window.
 */
#include "ui/coursedialogs/FicheSelection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Patience.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

namespace {

QString selectionTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int selectionHauteurBoutons = 26, selectionLargeurBouton = 80, selectionHauteurBouton = 22;
constexpr int selectionHauteurLigne = 17, selectionHauteurCase = 20;

// What kind of window became active, for the focus-loss rule.
TFenetreActivee genreFenetreActivee(QWidget* w) {
  // Climbs the parents, because the active widget may sit inside a waiting or ghost window. A null
  // widget skips the loop and counts as Autre.
  for (QWidget* f = w; f != nullptr; f = f->parentWidget()) {
    if (dynamic_cast<TFantome*>(f) != nullptr) return TFenetreActivee::Fantome;
    if (dynamic_cast<TBVCustomPatience*>(f) != nullptr || dynamic_cast<TPatienter*>(f) != nullptr)
      return TFenetreActivee::Patience;
  }
  return TFenetreActivee::Autre;
}

}  // namespace

TFicheSelection::TFicheSelection(QWidget* owner) : TBVSkinFormArrondie(owner) {}
TFicheSelection::~TFicheSelection() = default;

// Session, source and application are kept by address and must outlive the dialog. The application
// may be null, and each use in this code tests for it.
TFicheSelection* TFicheSelection::Creer(TSessionSelection& session, ISourceSelection& source,
                                        IApplicationSelection* application) {
  // Registered before the creation below, so that the new window gets its controls from Dessiner;
  // the lines after it already rely on them.
  EnregistrerConstructeurFenetreArrondie("TFicheSelection", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSelection*>(fenetre)) f->Dessiner();
  });
  TFicheSelection* f = CreerFenetreArrondie<TFicheSelection>();
  f->Session = &session;
  f->Source = &source;
  f->Application = application;
  // The offered resources are installed only when a context for them exists and the session has no
  // such filler yet, so one set beforehand is kept.
  if (session.ContexteOffre != nullptr && !session.Remplisseurs.RessourcesDesCours)
    InstallerRessourcesOffertes(session, source, *session.ContexteOffre, session.MoteurOffre);
  f->InstallerChoix();
  // Centred on the screen until it is placed.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
  return f;
}

// Builds the controls once, with no data: captions, visibility and columns that depend on the kind
// come from Preparer. The client size is set last, when the controls that the layout moves exist.
void TFicheSelection::Dessiner() {
  setObjectName("FicheSelection");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetBorderWidth(8);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  ListeSelection = new TBVSkinListe(this);
  ListeSelection->setObjectName("ListeSelection");
  ListeSelection->SetFixedRows(0);
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetZoKOptions(AvecModification);
  ListeSelection->ListeInterne()->Editable = false;
  ListeSelection->SurSelection = [this](QWidget*) { SelectionChangee(); };
  // A request to edit a row is used as a validation, provided the button is enabled. Returning
  // false keeps the cell from being edited.
  ListeSelection->SurRequeteModification = [this](QWidget*, TListCoord) {
    if (BoutonValider->isEnabled()) BoutonValiderClick();
    return false;
  };
  // Typed text goes to the current search routine, and -1 is returned when there is none, as after
  // Preparer for SelectionLibre.
  ListeSelection->SurParseur = [this](QWidget*, const QString& texte) {
    ParseurActif = true;
    return Recherche ? Recherche(texte) : -1;
  };
  ListeSelection->OnKeyDown = [this](QWidget*, int& touche, Qt::KeyboardModifiers) { ToucheListe(touche); };

  CheckBoxExtrait = new TBVSkinCheckBox(this);
  CheckBoxExtrait->setObjectName("CheckBoxExtrait");
  CheckBoxExtrait->OnClick = [this](QWidget*) {
    // The option is stored for the current kind alone, so each kind keeps its own setting. It must
    // be written before the refresh, which reads it back when refilling.
    Session->Etat.OptionsDe(Session->Etat.Genre)[OptionUniquementExtraits] = CheckBoxExtrait->Checked() ? 1 : 0;
    RafraichirSelection();
  };

  PanelBoutons = new TZoKPanel(this);
  PanelBoutons->setObjectName("PanelBoutons");
  PanelBoutons->SetBevelOuter(bvNone);
  // The click routine runs inside ProtegerGestionnaire, and each button keeps its own copy of it.
  const auto bouton = [this](const char* nom, const char* cle, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(PanelBoutons);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(selectionTexte(cle));
    b->resize(selectionLargeurBouton, selectionHauteurBouton);
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    return b;
  };
  BoutonNouveau = bouton("BoutonNouveau", "FicSelecPanelNouveau", [this] {
    if (SurNouveau) SurNouveau(SousGenre);
  });
  BoutonAnnuler = bouton("BoutonAnnuler", "FicSelecBtnAnnuler", [this] { BoutonAnnulerClick(); });
  BoutonAnnuler->Cancel = true;
  // 2 stands for cancelled and 1 for accepted, the same values that the two click handlers put in
  // the dialog's ModalResult.
  BoutonAnnuler->ModalResult = 2;
  BoutonValider = bouton("BoutonValider", "FicSelecBtnValider", [this] { BoutonValiderClick(); });
  BoutonValider->ModalResult = 1;
  DessinerPanneaux();
  SetClientWidth(678);
  SetClientHeight(580);
}

void TFicheSelection::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

// A resize can arrive before Dessiner has made the controls, hence the test. The panels are placed
// first because the buttons are laid out from the resulting width of PanelBoutons.
void TFicheSelection::Disposer() {
  if (ListeSelection == nullptr) return;
  // The panels above and below the list, the list, the button panel.
  DisposerOptions();
  // Valider at the right edge, Annuler left of it, Nouveau left of that.
  int droite = PanelBoutons->width();
  const int y = (selectionHauteurBoutons - selectionHauteurBouton) / 2;
  // Goes from right to left and skips hidden buttons, so that they leave no gap. In a panel 300
  // wide with 80 wide buttons, Valider starts at 220, Annuler at 136 and Nouveau at 52.
  for (TBVbsSkinButton* b : {BoutonValider, BoutonAnnuler, BoutonNouveau}) {
    if (!b->isVisibleTo(PanelBoutons)) continue;
    droite -= b->width();
    b->move(droite, y);
    droite -= 4;
  }
}

// The application completes the context first; the dialog's own values are written after it and so
// win for the fields set here.
TContexteSelection TFicheSelection::ContexteRemplissage() const {
  TContexteSelection c;
  if (Application != nullptr) Application->CompleterContexte(c);
  c.Genre = Session->Etat.Genre;
  c.AvecVide = AvecVide;
  c.AvecCours = AvecCours;
  const TOptionsSelection& o = Session->Etat.Options[c.Genre];
  c.UniquementExtraits = o[OptionUniquementExtraits] != 0;
  c.SimultanesMalgreExtraits = o[OptionProfesseursSimultanes] != 0;
  c.PanneauMEF = o[OptionPanneauMEF] != 0;
  return c;
}

// Empties and refills the session's list, then sets the control to match. The headings are
// computed before the row count is read, because heading rows take up list rows too. The selection
// is cleared, since old row numbers mean nothing in the new list.
void TFicheSelection::Remplir() {
  TListeSelection& liste = Session->Liste;
  const std::uint8_t genre = Session->Etat.Genre;
  liste.Creer();
  liste.AvecVide = AvecVide;
  liste.ParCalendrier = GroupementParCalendrier(Source->NombreCalendriers(), genre, AvecCours);
  // A free selection is left empty here: its records are not produced by the fillers.
  if (genre != SelectionLibre) {
    // The waiting window does not cancel the dialog while the list fills.
    DesactivationDetachee = true;
    ExecuterAvecPatience(selectionTexte("FicSelecSelectionCours"), [&] {
      RemplirListeSelection(liste, *Source, ContexteRemplissage(), Session->Remplisseurs);
    });
    // Lowered only once the waiting window is done, as PerteActivation ignores every loss of
    // activation while the flag is up.
    DesactivationDetachee = false;
  }
  Session->Etat.ListeVide = liste.NombreElementsSelectionnes() == 0;
  liste.CalculerEnTetes();
  ListeSelection->SetFixedRows(0);
  ListeSelection->ViderSelection();
  ListeSelection->SetRowCount(static_cast<int>(liste.NombreLignesListe()));
  liste.AllerALigne(1);
}

// Drops what an earlier use left behind: notification, replaced refresh, preselection, caller's
// table and forced width. A caller must therefore set its own after this call and before Executer.
void TFicheSelection::Preparer(std::uint8_t genre, std::uint8_t sousGenre, bool avecVide, bool avecCours,
                               bool avecNouveau) {
  TEtatSelection& etat = Session->Etat;
  // The kind indexes the options per kind, so an out-of-range value falls back to SelectionLibre.
  etat.Genre = genre < NombreGenresSelection ? genre : std::uint8_t{SelectionLibre};
  NotificationSelection = nullptr;
  RafraichissementRemplace = nullptr;
  AvecCours = avecCours;
  etat.ListeVide = true;
  etat.TousCompatibles = true;
  SousGenre = sousGenre;
  AvecVide = avecVide;
  AvecNouveau = avecNouveau;
  TableauAppelant = nullptr;
  Preselection.clear();
  LargeurForcee = 0;

  TEntreeDiagnosticSelection d;
  if (Application != nullptr) Application->CompleterDiagnostic(d);
  d.Genre = etat.Genre;
  d.AvecCours = avecCours;
  Diagnostic = DiagnosticSelection(d);

  // The kind given to the search is not always the kind shown: materials use their own source
  // kind, and both parts and classes of the group are searched as kind 2.
  const std::uint8_t genreRecherche =
      etat.Genre == SelectionMatieres ? GenreSourceMatieres
      : (etat.Genre == SelectionParties || etat.Genre == SelectionClassesDuGroupe)
          ? std::uint8_t{2}
          : GenreRessourceDeSelection(etat.Genre);
  Recherche = nullptr;
  if (etat.Genre != SelectionLibre)
    Recherche = [this, genreRecherche](const QString& texte) {
      // When grouped by calendar, the previous selection is cleared before each search.
      if (SelectionParCalendrier() && ListeSelection != nullptr) ListeSelection->ViderSelection();
      return static_cast<int>(RechercherDansSelection(Session->Liste, *Source, genreRecherche, texte.toStdString()));
    };
  CheckBoxExtrait->SetCaption(selectionTexte(CleCaseExtraits(etat.Genre)));
  const TOptionsSelection& o = etat.Options[etat.Genre];
  CheckBoxExtrait->setVisible(o[OptionCaseExtraitVisible] != 0);
  // Shown without reacting: the list is filled once, below.
  CheckBoxExtrait->SetCoche(o[OptionUniquementExtraits] != 0);
  LegendeVisible = etat.Genre != SelectionRemplacants;

  // Built-in kinds get one column of the elements' names until the caller puts its own.
  RemplacerColonnes({{"Nom", 200, [this](std::uint8_t genre, std::uint32_t numero) {
                        return Source->Nom(Session->Etat.Genre == SelectionMatieres ? GenreSourceMatieres : genre,
                                           numero);
                      }}});
  PreparerPanneaux();
  InstallerChoix();
  Remplir();
  Disposer();
}

// Each paint routine holds its own copy of the column description, so the caller's vector may go
// away after the call.
void TFicheSelection::RemplacerColonnes(const std::vector<TColonneElements>& colonnes) {
  ListeSelection->SupprimerColonnes();
  for (const TColonneElements& c : colonnes)
    ListeSelection->AjouterColonne(c.Nom, c.Largeur, {}, {},
                                   [this, c](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
                                     PeindreLigne(l, ligne, e, r, c);
                                   });
}

// Paints one cell from the session's record. It moves the session's current record, so code that
// needs a given record must position the list itself and not count on the last position.
void TFicheSelection::PeindreLigne(TZoKCustomList* liste, int ligne, int etat, TRect& rect,
                                   const TColonneElements& colonne) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  TListeSelection& table = Session->Liste;
  // Session rows count from 1 below the fixed rows: with no fixed row, control row 0 is session
  // row 1.
  const std::uint32_t rangListe = static_cast<std::uint32_t>(ligne - liste->FixedRows() + 1);
  QString texte;
  bool entete = false;
  const TypeLigneSelection* element = nullptr;
  // If row 5 is a heading, the position falls on the record of row 4; 4 differs from 5, so the row
  // is painted as a heading with no element. For an ordinary row both numbers agree.
  if (table.AllerALigne(rangListe)) {
    const TypeLigneSelection* l = table.Courante();
    // A heading row falls on the record before it.
    entete = table.LigneDeArticle() != rangListe;
    if (l != nullptr && !entete) element = l;
    if (element != nullptr && colonne.Texte) texte = QString::fromStdString(colonne.Texte(l->Genre, l->Numero));
  }
  // A heading keeps its grey background even when the control reports it selected.
  const bool selectionnee = (etat & gdSelected) != 0 && !entete;
  p->save();
  const TColor fond = selectionnee ? liste->CouleurSelection()
                      : entete     ? TColor{0xE0E0E0}
                                   : liste->CouleurFond();
  p->setBrush(VersQColor(fond));
  p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
  p->setFont(PoliceKit("Arial", 8));
  // A column with its own painter gets only a filled background, and its text is not drawn.
  // Headings have no element and so take the text branch.
  if (element != nullptr && colonne.Peindre) {
    p->fillRect(VersQRect(rect), p->brush());
    colonne.Peindre(*p, rect, element->Genre, element->Numero);
  } else {
    DessinerTexteCellule(*p, rect, 2, 0, texte, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  p->restore();
}

// Collects the measures of what is shown and lets CalculerTailleSelection decide. Visibility is
// asked relative to a parent with isVisibleTo, because this also runs before the dialog itself is
// on screen, when isVisible would be false for everything.
void TFicheSelection::Dimensionner(bool hauteur) {
  TEntreeTailleSelection e;
  e.HauteurListe = ListeSelection->HauteurNecessaire();
  e.HauteurLigne = selectionHauteurLigne;
  e.HauteursPanneaux = HauteursOptions();
  e.HauteurBoutons = selectionHauteurBoutons;
  const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QRect moniteur = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
  // Measured from the top of the monitor, not of the desktop: a window at y 1180 on a monitor
  // starting at 1080 gives 100.
  e.HautFenetre = y() - moniteur.top();
  e.HauteurMoniteur = moniteur.height();
  e.LargeurForcee = LargeurForcee;
  for (TBVbsSkinButton* b : {BoutonValider, BoutonAnnuler, BoutonNouveau})
    if (b->isVisibleTo(PanelBoutons)) e.LargeurBoutons += b->width() + 4;
  e.LargeurListe = ListeSelection->LargeurNecessaire();
  e.CaseExtrait = CheckBoxExtrait->isVisibleTo(this);
  e.ContraintesDetaillees = PanelContraintesDetaillees->isVisibleTo(this);
  if (e.ContraintesDetaillees) {
    // The boxes hold their captions on one line: the panel, as wide as the client area less
    // its margins, widens the window when they need it.
    std::array<int, NombreCasesContraintes> naturelles{};
    for (std::size_t k = 0; k < naturelles.size(); ++k) naturelles[k] = CasesContraintes[k]->LargeurNaturelle();
    e.LargeurContraintes =
        LargeurContraintesDetaillees(DispositionContraintes, naturelles) + ClientWidth() - contentsRect().width();
  }
  // Visibility relative to PanelMEF says nothing about the panel itself, so the panel is tested as
  // well.
  e.PanneauMEF = CheckBoxMef->isVisibleTo(PanelMEF) && PanelMEF->isVisibleTo(this);
  e.BoutonsPeriode = BtnTotalementLibre->isVisibleTo(PanelMEF) && PanelMEF->isVisibleTo(this);
  e.PanneauAffectation = PanelCheckBoxAffectation->isVisibleTo(this);
  const TTailleSelection t = CalculerTailleSelection(e);
  // The first column absorbs the difference with the list's needed width.
  if (t.EcartColonne != 0 && ListeSelection->ColCount() > 0)
    ListeSelection->SetLargeurColonne(0, std::max(ListeSelection->GetLargeurColonne(0) + t.EcartColonne, 10));
  SetClientWidth(t.Largeur);
  // Without hauteur only the width follows the content and the current height is kept.
  if (hauteur) SetClientHeight(t.Hauteur);
  Disposer();
}

// Same rule as the one Executer applies to the list's options, read again at each key with the
// mask stored there. Without an application the events are active.
bool TFicheSelection::EvenementsListeActifs() const {
  if (Application == nullptr) return true;
  return ListeGardeSesOptions(Application->Consultation(), Application->ContexteCreation(),
                              Application->PlanningOuvert(), Session->Etat.Masque);
}

// Prepares BoutonValider for the row the key leads to, before the selection has moved. PasFleche
// remembers the direction, 1 down and -1 up, and any other key resets it to 0.
void TFicheSelection::ToucheListe(int touche) {
  const std::uint8_t genre = Session->Etat.Genre;
  const bool libre = genre == SelectionLibre || genre == SelectionRemplacants;
  const int selectionnees = ListeSelection->NombreLignesSelectionnees();
  // Moves the session's current record to the row asked for; a row that cannot be reached counts
  // as not available.
  const auto disponible = [this](std::uint32_t ligne) {
    const TypeLigneSelection* l = Session->Liste.AllerALigne(ligne) ? Session->Liste.Courante() : nullptr;
    return l != nullptr && l->Disponible != 0;
  };
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    PasFleche = 0;
    if (!EvenementsListeActifs() || selectionnees == 0) return;
    // Enter does not validate: it moves the focus to the button, and only if the selected element
    // is available or the kind does not check availability.
    if (libre || disponible(ListeSelection->LigneSelectionnee(1))) BoutonValider->setFocus();
    return;
  }
  PasFleche = touche == Qt::Key_Down ? 1 : touche == Qt::Key_Up ? -1 : 0;
  if (PasFleche == 0 || !EvenementsListeActifs()) return;
  if (selectionnees == 0) {
    BoutonValider->setEnabled(false);
    return;
  }
  // These kinds do not look at availability, so any arrow enables the button and tells the caller
  // at once.
  if (libre) {
    BoutonValider->setEnabled(true);
    if (NotificationSelection) NotificationSelection();
    return;
  }
  // The row the arrow will select.
  const std::int64_t premiere = ListeSelection->LigneSelectionnee(1);
  // Up from row 1 would give 0, which is no row, so the target stays 1; down from row 3 gives 4.
  const std::int64_t cible = premiere + PasFleche > 0 ? premiere + PasFleche : premiere;
  BoutonValider->setEnabled(disponible(static_cast<std::uint32_t>(cible)));
}

void TFicheSelection::SelectionChangee() {
  // The rules, when installed, decide BoutonValider.
  if (RegleSelection)
    RegleSelection();
  else
    BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
  if (NotificationSelection) NotificationSelection();
}

// A caller's replacement refresh takes the place of Remplir. The button is then set from the
// selection left, and the size is computed again because the number of rows may have changed.
void TFicheSelection::RafraichirSelection() {
  if (RafraichissementRemplace) {
    RafraichissementRemplace();
  } else {
    Remplir();
  }
  BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
  Dimensionner(true);
  if (ListeSelection->isVisible() && ListeSelection->isEnabled()) ListeSelection->setFocus();
  if (NotificationSelection) NotificationSelection();
}

// Shows the dialog modally for a list that Preparer, or the caller, has already filled. An empty
// recherche keeps the search set by Preparer, while validation always replaces the former one,
// even when empty.
int TFicheSelection::Executer(const TRect& rectangle, std::uint32_t nombreLignes, std::function<bool()> validation,
                              std::function<int(const QString&)> recherche, bool forcerNouveau,
                              std::uint8_t masque) {
  TEtatSelection& etat = Session->Etat;
  BoutonNouveau->setVisible(AvecNouveau);
  if (CaptionNouveauVisible(nombreLignes, forcerNouveau, etat.Genre, etat.ListeVide))
    BoutonNouveau->SetCaption(selectionTexte("FicSelecPanelNouveau"));
  BoutonNouveau->setEnabled(static_cast<bool>(SurNouveau));
  etat.Masque = masque;
  const bool consultation = Application != nullptr && Application->Consultation();
  const std::uint8_t contexte = Application != nullptr ? Application->ContexteCreation() : 0;
  const bool planning = Application != nullptr && Application->PlanningOuvert();
  if (!ListeGardeSesOptions(consultation, contexte, planning, masque)) ListeSelection->SetZoKOptions(TZoKOptions{});
  // Consultation: nothing is created from the dialog.
  if (consultation) BoutonNouveau->setEnabled(false);
  ListeSelection->ViderSelection();
  ListeSelection->SetRowCount(static_cast<int>(nombreLignes));
  bool preselection = false;
  // An element missing from the list gives row 0 and is skipped. If none is found the button
  // starts disabled.
  for (const auto& [genre, numero] : Preselection)
    if (const std::uint32_t ligne = Session->Liste.LigneDeElement(genre, numero); ligne != 0) {
      ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
      preselection = true;
    }
  Session->Liste.AllerALigne(1);
  BoutonValider->setEnabled(preselection);
  Dimensionner(true);
  if (etat.PlacerPresDuRectangle) {
    // Serves once: the next run keeps the window where it is unless the caller asks for placement
    // again.
    etat.PlacerPresDuRectangle = false;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect e = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
    const TPlaceSelection p =
        PlacerPresDuRectangle(rectangle, {x(), y()}, width(), height(), e.width(), e.height());
    move(p.Gauche, p.Haut);
  }
  etat.Ctrl = false;
  Validation = std::move(validation);
  if (recherche) Recherche = std::move(recherche);
  // The end of the application during the loop cancels.
  const QPointer<TFicheSelection> vivante(this);
  const QMetaObject::Connection fin = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                                       this, [this] {
                                                         ModalResult = 2;
                                                         hide();
                                                       });
  // Raised only around the loop, because Activer treats a loss of activation as a possible cancel
  // only while this is true.
  Execution = true;
  const int resultat = TBVSkinFormArrondie::Executer();
  if (!vivante) return 2;
  Execution = false;
  // The dialog can be run several times; without this the connections to the application's end
  // would pile up.
  QObject::disconnect(fin);
  return ResultatBoucleSelection(resultat, QCoreApplication::closingDown(), isVisible());
}

// Accepts either the skinned list or its inner list, since events may name one or the other. Any
// other list in the same window gives null.
TFicheSelection* TFicheSelection::FicheSelectionDeListe(const QWidget* liste) {
  auto* f = liste != nullptr ? dynamic_cast<TFicheSelection*>(liste->window()) : nullptr;
  if (f == nullptr || f->ListeSelection == nullptr) return nullptr;
  const bool propre = liste == f->ListeSelection || liste == f->ListeSelection->ListeInterne();
  return propre ? f : nullptr;
}

// Null means either that the list is not a selection dialog's or that the caller gave no table;
// the two cases are not told apart.
std::vector<std::uint32_t>* TFicheSelection::TableauSelectionDeListe(const QWidget* liste) {
  TFicheSelection* f = FicheSelectionDeListe(liste);
  return f != nullptr ? f->TableauAppelant : nullptr;
}

// The result of the validation routine is ignored: the dialog is accepted and hidden whatever it
// returns.
void TFicheSelection::BoutonValiderClick() {
  Session->Etat.Ctrl = false;
  // The validation routine runs while the dialog still shows; it may hide it itself.
  if (Validation) (void)Validation();
  ModalResult = 1;
  hide();
}

void TFicheSelection::BoutonAnnulerClick() {
  Session->Etat.Ctrl = false;
  ModalResult = 2;
  hide();
}

// Losing the activation can cancel the dialog, according to the kind of window that takes over.
// The Ctrl state is read at that moment, whereas the two buttons clear it.
void TFicheSelection::PerteActivation(QWidget* activee) {
  if (DesactivationDetachee || !isVisible() || activee == this) return;
  if (!AnnuleSurPerteActivation(genreFenetreActivee(activee))) return;
  Session->Etat.Ctrl = (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
  // A result already set is kept, so losing the activation during an acceptance does not turn it
  // into a cancel.
  if (ModalResult == 0) ModalResult = 2;
  hide();
}

// The base class handles the change first, since PerteActivation may hide the window.
void TFicheSelection::Activer(bool actif) {
  TBVSkinFormArrondie::Activer(actif);
  if (!actif && Execution) PerteActivation(QApplication::activeWindow());
}

// Clears what belongs to a single showing, however the dialog was closed. A forced width must be
// set again before the next run.
void TFicheSelection::hideEvent(QHideEvent* e) {
  ParseurActif = false;
  PasFleche = 0;
  LargeurForcee = 0;
  TBVSkinFormArrondie::hideEvent(e);
}

}  // namespace brevanor
