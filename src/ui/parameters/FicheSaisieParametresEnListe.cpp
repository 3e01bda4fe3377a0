/*
 * Shows and edits one kind of parameter list inside a frame, with a second list for the
 * sub-families of the selected family. The constructor builds the controls for all kinds, then
 * Configurer creates the list editors (the models), shows what the kind needs and connects the
 * columns to them. The skinned lists hold no data: their callbacks ask the models for texts,
 * colours and protection, and send entries back through Editer. After a change Rafraichir refills
 * the models first, then the grids, then places the controls. EditionEnChaine is kept between
 * calls of Editer, so that an entry can run on from cell to cell.
 */
#include "ui/parameters/FicheSaisieParametresEnListe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheGlobale.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialogueCouleur.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheSaisiePonderation.h"
#include "ui/parameters/FicheStatutMotifAbsence.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

namespace {

constexpr int fspMarge = 3;
constexpr int fspFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// The low byte is red and the high byte blue: 0x0000FF is pure red and 0x800000 a dark blue.
constexpr TColor fspMarine = 0x800000, fspRouge = 0x0000FF;

QString fspTexte(const std::string& t) { return QString::fromStdString(t); }

// The work session of the application's current base is told that the data changed.
void fspSignaler() {
  if (auto* a = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante()))
    if (TFicheGlobale* g = a->FicheGlobale()) g->SignalerModification();
}

// Answers false when there is no kit context or application, which selects the smaller font size
// in PeindreCreation.
bool fspGrandesPolices() {
  if (!ContexteKit()) return false;
  const IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}

TBVSkinPanel* fspPanneau(QWidget* parent, const char* nom) {
  auto* p = new TBVSkinPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

TBVSkinListe* fspListe(QWidget* parent, const char* nom) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName(nom);
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  l->ListeInterne()->SetDefaultRowHeight(TFicheSaisieParametresEnListe::HauteurLigne);
  l->ListeInterne()->SetDefaultMinColWidth(19);
  l->ListeInterne()->SetColor(0xFFFFFF);
  l->ListeInterne()->LibelleCreationCourt = fspTexte(TraduireOuCle("WinConstNouveau"));
  return l;
}

}  // namespace

TFicheSaisieParametresEnListe::TFicheSaisieParametresEnListe(QWidget* parent) : TBVSkinFrame(parent) { Creer(); }

TFicheSaisieParametresEnListe::~TFicheSaisieParametresEnListe() = default;

// Controls that depend on the kind start hidden, and Configurer shows those it needs. The handlers
// test Modele because they are connected here, before any model exists.
void TFicheSaisieParametresEnListe::Creer() {
  setObjectName("FicheSaisieParametresEnListe");
  TitreListePreferences = fspPanneau(this, "TitreListePreferences");
  TitreListePreferences->SetAlignment(taLeftJustify);
  PanelListePreferences = fspPanneau(this, "PanelListePreferences");
  ListePreferences = fspListe(PanelListePreferences, "ListePreferences");
  PanelListeComplementaire = fspPanneau(this, "PanelListeComplementaire");
  ListeComplementaire = fspListe(PanelListeComplementaire, "ListeComplementaire");
  PanelListeComplementaire->hide();
  LabelNbSemaines = new TBVLabel(this);
  LabelNbSemaines->setObjectName("LabelNbSemaines");
  LabelNbSemaines->SetCaption(fspTexte(TraduireOuCle("FicParamGenerauxNombreSemaines")));
  LabelNbSemaines->hide();
  EditNombreSemaine = new TBVbsSkinEdit(this);
  EditNombreSemaine->setObjectName("EditNombreSemaine");
  EditNombreSemaine->setMaxLength(3);
  EditNombreSemaine->hide();
  // On Enter, Qt emits returnPressed and then editingFinished: the number is stored first, and the
  // second handler merely rewrites the stored value. When the focus leaves, only editingFinished
  // comes, so the typed text is dropped.
  QObject::connect(EditNombreSemaine, &QLineEdit::returnPressed, this,
                   [this] { ProtegerGestionnaire([this] { NombreSemainesValide(); }); });
  QObject::connect(EditNombreSemaine, &QLineEdit::editingFinished, this,
                   [this] { ProtegerGestionnaire([this] { NombreSemainesQuitte(); }); });
  BtnSupprimer = new TBVbsSkinButton(this);
  BtnSupprimer->setObjectName("BtnSupprimer");
  BtnSupprimer->UseSkinSize = false;
  BtnSupprimer->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnSupprimerClick(); }); };
  BtnSupprimer->hide();

  LabelSeuilDEP = new TBVLabel(this);
  LabelSeuilDEP->setObjectName("LabelSeuilDEP");
  LabelSeuilDEP->SetCaption(fspTexte(TraduireOuCle("FicParamGenerauxLabelSeuilDEP")));
  LabelSeuilDEP->hide();
  PanelSaisieSeuilDEP = fspPanneau(this, "PanelSaisieSeuilDEP");
  PanelSaisieSeuilDEP->SetBevelOuter(bvLowered);
  // The panel's double click is caught by eventFilter of this frame.
  PanelSaisieSeuilDEP->installEventFilter(this);
  PanelSaisieSeuilDEP->hide();

  ListePreferences->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { ListeSurSelection(); }); };
  ListePreferences->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { ListeSurSuppression(); }); };
  ListePreferences->SurRequeteCreation = [](QWidget*, TListCoord) { return true; };
  // The type-ahead search returns the line found by the model, or 0 as long as no model is set.
  ListePreferences->SurParseur = [this](QWidget*, const QString& texte) {
    return Modele ? static_cast<int>(Modele->Rechercher(texte.toStdString())) : 0;
  };
  ListeComplementaire->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { SousFamillesSurSelection(); }); };
  ListeComplementaire->SurSuppression = [this](QWidget*) {
    ProtegerGestionnaire([this] { SousFamillesSurSuppression(); });
  };
  ListeComplementaire->SurRequeteCreation = [](QWidget*, TListCoord) { return true; };
  // The end of the list's editing also ends the run through the rows, so the next protected cell
  // clicked is opened as a single edit again.
  for (TBVSkinListe* l : {ListePreferences, ListeComplementaire})
    l->SurTerminerEdition = [this](QWidget*) { EditionEnChaine = false; };
}

// Answers false before touching any control when the kind has no declaration or there is no
// current base. Otherwise the order matters: the models come first, as the column callbacks keep
// references to them, then the columns, and the rows last.
bool TFicheSaisieParametresEnListe::Configurer(TContexteApplication& application, TContexteParametres& contexte,
                                               TypeListeParametres genre, bool consultation, bool varianteDEP) {
  const TGenreListeParametres* declaration = GenreListeParametres(genre);
  TNetBase* base = application.BaseCourante();
  if (declaration == nullptr || base == nullptr) return false;
  // The editors open no window themselves, so the dialogs, the beep and the change signal are
  // supplied as functions. Both models get the same set.
  const auto preparer = [&](TEditeurListeParametres& m) {
    m.Bip = [] { QApplication::beep(); };
    m.SignalerModification = &fspSignaler;
    m.SaisirPonderation = [](double& n, double& d) { return brevanor::SaisirPonderation(n, d); };
    m.DialogueStatut = &DialogueStatutMotifAbsence;
    m.ChoisirCouleur = [](std::uint32_t& couleur) {
      TBVbsSkinColorDialog dialogue;
      dialogue.Color = couleur;
      if (!dialogue.Executer(nullptr)) return false;
      couleur = dialogue.Color;
      return true;
    };
  };
  Modele = std::make_unique<TEditeurListeParametres>(application, base, *declaration, contexte, consultation);
  preparer(*Modele);
  const bool familles = genre == TypeListeParametres::Familles;
  if (familles) {
    ModeleSousFamilles = std::make_unique<TEditeurListeParametres>(application, base, GenreSousFamillesParametres(),
                                                                   contexte, consultation);
    preparer(*ModeleSousFamilles);
  }
  // The title of the families depends on the family kind held by the context; other kinds use the
  // title of their declaration. A null title gives an empty caption.
  const char* titre = familles ? TitreFamillesParametres(contexte.GenreFamille) : declaration->Titre;
  TitreListePreferences->Caption = fspTexte(titre != nullptr ? TraduireOuCle(titre) : std::string());
  PanelListeComplementaire->setVisible(familles);
  const bool semaines = genre == TypeListeParametres::Alternances;
  LabelNbSemaines->setVisible(semaines);
  EditNombreSemaine->setVisible(semaines);
  EditNombreSemaine->setReadOnly(consultation);
  EditNombreSemaine->setText(fspTexte(std::to_string(Modele->NombreSemaines())));
  BtnSupprimer->setVisible(genre == TypeListeParametres::Disciplines);
  // The variant is ignored for a kind other than the absence reasons.
  DEP = varianteDEP && genre == TypeListeParametres::MotifsAbsence;
  LabelSeuilDEP->setVisible(DEP);
  PanelSaisieSeuilDEP->setVisible(DEP);
  // Passing the stored threshold back writes nothing, as it is equal; the call is made for the
  // text it shows.
  if (DEP) AppliquerSeuilDEP(Modele->SeuilDEPMinutes());
  Colonnes(ListePreferences, *Modele);
  // The DEP variant shows no class status.
  if (DEP) ListePreferences->AfficherColonne("4", false);
  if (ModeleSousFamilles) Colonnes(ListeComplementaire, *ModeleSousFamilles);
  Rafraichir();
  return true;
}

// The callbacks capture the model by reference, so they are valid only while that model lives: a
// new model needs this method called again. In consultation the edit callback stays empty.
void TFicheSaisieParametresEnListe::Colonnes(TBVSkinListe* liste, TEditeurListeParametres& modele) {
  liste->SupprimerColonnes();
  liste->SetZoKOptions(modele.Consultation ? TZoKOptions{0}
                                           : TZoKOptions(AvecCreation | AvecSuppression | AvecModification));
  for (std::size_t c = 0; c < modele.Genre.Colonnes.size(); ++c) {
    TRappelEdition rappel;
    if (!modele.Consultation)
      rappel = [this, liste, &modele, c](TZoKCustomList* l, int, int rangee, bool& continuer,
                                         TypeToucheDeValidation& touche) {
        // The captured index c is used, not the column number given by the grid, so a cell is
        // matched to its declared column whatever the visiting order.
        ProtegerGestionnaire([&] { Editer(liste, modele, l, c, rangee, continuer, touche); });
      };
    liste->AjouterColonne(
        modele.Genre.Colonnes[c].Nom, modele.LargeurColonne(c), modele.TitreColonne(c), rappel,
        [this, &modele, c](TZoKCustomList* l, int, int rangee, TListZoKDrawState etat, TRect& r) {
          PeindreCellule(modele, l, c, rangee, etat, r);
        },
        [this, &modele, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { PeindreCreation(modele, l, c, r); },
        [this, &modele, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(modele, l, c, r); });
  }
  // The creation row visits its cells in the kind's order (the alternations' numerator first),
  // then the other columns.
  std::vector<int> ordre;
  // The declared order counts columns from 0 and the list from 1. With three columns and a
  // declared order of 1, 0 the vector becomes 2, 1, then 3 is added: column 2 gets place 1, column
  // 1 place 2 and column 3 place 3.
  for (const std::int8_t c : modele.Genre.OrdreCreation) ordre.push_back(c + 1);
  for (int c = 1; c <= static_cast<int>(modele.Genre.Colonnes.size()); ++c)
    if (std::find(ordre.begin(), ordre.end(), c) == ordre.end()) ordre.push_back(c);
  for (std::size_t p = 0; p < ordre.size(); ++p) liste->SetOrdreColonne(ordre[p], static_cast<int>(p + 1));
}

void TFicheSaisieParametresEnListe::Remplir(TBVSkinListe* liste, TEditeurListeParametres& modele) {
  // The titles row, and the creation row outside consultation (none for the sub-families of
  // no family).
  liste->SetZoKOptions(modele.AvecCreation() ? TZoKOptions(AvecCreation | AvecSuppression | AvecModification)
                       : modele.Consultation ? TZoKOptions{0}
                                             : TZoKOptions(AvecSuppression | AvecModification));
  // One fixed row for the titles, and a second for the creation row when the model allows
  // creation.
  const int fixes = modele.AvecCreation() ? 2 : 1;
  // The rows first: the grid keeps more rows than fixed ones.
  liste->SetRowCount(std::max(liste->RowCount(), fixes + 1));
  liste->SetFixedRows(fixes);
  liste->InitialiserLignes(static_cast<int>(modele.NombreLignes()), 0, liste->GetLigneHaut());
  liste->Invalidate();
}

// The main model is filled before the sub-families are, because they depend on the article
// selected in it. Does nothing before Configurer has made a model.
void TFicheSaisieParametresEnListe::Rafraichir() {
  if (!Modele) return;
  Modele->Remplir();
  Remplir(ListePreferences, *Modele);
  if (ModeleSousFamilles) {
    ModeleSousFamilles->Famille = Modele->ArticleSelectionne();
    ModeleSousFamilles->Remplir();
    Remplir(ListeComplementaire, *ModeleSousFamilles);
  }
  // isHidden tells whether the control itself was hidden. isVisible would also be false while the
  // parent window is not shown yet, and the caption would then be skipped on the first fill.
  if (!BtnSupprimer->isHidden()) {
    BtnSupprimer->SetCaption(fspTexte(Modele->LibelleSupprimerDisciplines()));
    BtnSupprimer->setEnabled(!Modele->Consultation && Modele->NombreDisciplinesInutilisees() != 0);
  }
  Disposer();
}

// Places everything from the width the main list needs. The list starts at y = 28, or 53 with the
// threshold, so its bottom is at 394 or 419, and the controls under it are placed from there.
void TFicheSaisieParametresEnListe::Disposer() {
  if (!Modele) return;
  const int largeur = ListePreferences->LargeurNecessaire();
  // With the threshold the list is 25 pixels lower.
  const int haut = 28 + (DEP ? 25 : 0);
  TitreListePreferences->setGeometry(5, 0, largeur, 24);
  PanelListePreferences->setGeometry(5, haut, largeur, HauteurListe);
  ListePreferences->setGeometry(0, 0, largeur, HauteurListe);
  const int bas = haut + HauteurListe;
  if (DEP) {
    // The label 5 pixels under the list, the threshold 5 pixels right of it, centred on it.
    LabelSeuilDEP->adjustSize();
    LabelSeuilDEP->move(5, bas + 5);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the gap of 5. A
    // label 17 pixels high gives (17 - 21) / 2 = -2, so the panel starts 2 pixels above it.
    PanelSaisieSeuilDEP->setGeometry(LabelSeuilDEP->geometry().right() + 1 + 5,
                                     LabelSeuilDEP->y() + (LabelSeuilDEP->height() - 21) / 2, 50, 21);
  }
  if (ModeleSousFamilles) {
    // The sub-family list as high as the first, 10 pixels right of its panel.
    const int l2 = ListeComplementaire->LargeurNecessaire();
    // The fixed 28 matches the main list, since the threshold that lowers it goes with the absence
    // reasons and not with the families.
    PanelListeComplementaire->setGeometry(PanelListePreferences->geometry().right() + 1 + 10, 28, l2, HauteurListe);
    ListeComplementaire->setGeometry(0, 0, l2, HauteurListe);
  }
  if (!LabelNbSemaines->isHidden()) {
    // The label on the list's left, the edit ending 2 pixels after the list's second column.
    LabelNbSemaines->move(5, bas + 6);
    // With columns of 100 and 60 pixels, fin is 5 + 100 + 60 + 2 = 167 and the edit covers 127 to
    // 167.
    const int fin = 5 + Modele->LargeurColonne(0) + Modele->LargeurColonne(1) + 2;
    EditNombreSemaine->setGeometry(fin - 40, bas + 4, 40, 17);
  }
  if (!BtnSupprimer->isHidden()) {
    // 5 pixels from the left of the list's panel, at the bottom of the frame.
    const int hauteur = 25;
    // The maximum keeps the button clear of the list in a low frame. With the list bottom at 394,
    // a height of 500 gives y = 470, while a height of 420 would give 390 and is raised to 400.
    BtnSupprimer->setGeometry(10, std::max(bas + 6, height() - hauteur - 5), std::max(largeur, 300), hauteur);
  }
}

void TFicheSaisieParametresEnListe::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

int TFicheSaisieParametresEnListe::RangeeDeLigne(const TBVSkinListe* liste, std::uint32_t ligne) const {
  return liste->FixedRows() + static_cast<int>(ligne) - 1;
}

// ---- Handlers

void TFicheSaisieParametresEnListe::ListeSurSelection() {
  if (!Modele) return;
  // The model follows the first selected line, and 0 stands for no selection.
  Modele->Selectionner(ListePreferences->NombreLignesSelectionnees() > 0 ? ListePreferences->LigneSelectionnee(1) : 0);
  if (ModeleSousFamilles) {
    ModeleSousFamilles->Famille = Modele->ArticleSelectionne();
    ModeleSousFamilles->Remplir();
    // The selection is cleared because its line numbers belonged to the sub-families of the
    // previous family.
    ListeComplementaire->ViderSelection();
    Remplir(ListeComplementaire, *ModeleSousFamilles);
  }
}

void TFicheSaisieParametresEnListe::ListeSurSuppression() {
  if (!Modele || Modele->Consultation || ListePreferences->NombreLignesSelectionnees() == 0) return;
  // The numbers are collected before the deletion, so that the model gets the whole selection in
  // one call.
  std::vector<std::uint32_t> lignes;
  for (int i = 1; i <= ListePreferences->NombreLignesSelectionnees(); ++i)
    lignes.push_back(ListePreferences->LigneSelectionnee(i));
  (void)Modele->Supprimer(lignes);
  ListePreferences->ViderSelection();
  // Called with the selection now empty, so that the model drops its selected line and the
  // sub-families follow before the rows are filled again.
  ListeSurSelection();
  Rafraichir();
}

void TFicheSaisieParametresEnListe::SousFamillesSurSelection() {
  if (!ModeleSousFamilles) return;
  ModeleSousFamilles->Selectionner(ListeComplementaire->NombreLignesSelectionnees() > 0
                                       ? ListeComplementaire->LigneSelectionnee(1)
                                       : 0);
}

// Deletes the first selected line only, then refills just this list, as the families are not
// changed.
void TFicheSaisieParametresEnListe::SousFamillesSurSuppression() {
  if (!ModeleSousFamilles || ListeComplementaire->NombreLignesSelectionnees() == 0) return;
  (void)ModeleSousFamilles->Supprimer({ListeComplementaire->LigneSelectionnee(1)});
  ListeComplementaire->ViderSelection();
  Remplir(ListeComplementaire, *ModeleSousFamilles);
}

void TFicheSaisieParametresEnListe::NombreSemainesValide() {
  if (!Modele) return;
  if (Modele->SaisirNombreSemaines(EditNombreSemaine->text().toStdString())) Rafraichir();
  // Rewritten from the model in both cases, so a refused entry gives way to the number in force.
  EditNombreSemaine->setText(fspTexte(std::to_string(Modele->NombreSemaines())));
}

void TFicheSaisieParametresEnListe::NombreSemainesQuitte() {
  // An entry not validated is dropped.
  if (Modele) EditNombreSemaine->setText(fspTexte(std::to_string(Modele->NombreSemaines())));
}

void TFicheSaisieParametresEnListe::BtnSupprimerClick() {
  if (!Modele) return;
  // Cleared first, because the line numbers may change once disciplines are deleted.
  ListePreferences->ViderSelection();
  (void)Modele->SupprimerDisciplinesInutilisees();
  Rafraichir();
}

// Ignored outside the threshold variant and in consultation.
void TFicheSaisieParametresEnListe::SeuilDEPDoubleClic() {
  if (!Modele || !DEP || Modele->Consultation) return;
  int minutes = static_cast<int>(Modele->SeuilDEPMinutes());
  const QRect g = PanelSaisieSeuilDEP->geometry();
  // The editor is a child of this frame, so it takes the panel's geometry in the frame's
  // coordinates. The limit 1439 is 23 h 59 in minutes. The test for a negative value comes before
  // the conversion to unsigned, which would turn -1 into a huge number.
  if (SaisirDuree(this, DepuisQRect(g), true, false, false, 0, 0, 1439, minutes) && minutes >= 0)
    AppliquerSeuilDEP(static_cast<std::uint32_t>(minutes));
}

void TFicheSaisieParametresEnListe::AppliquerSeuilDEP(std::uint32_t minutes) {
  if (!Modele) return;
  // The setting is written only when it differs. The text below is read back from the model, so it
  // shows the threshold in force even if the change was not taken.
  if (minutes != Modele->SeuilDEPMinutes()) (void)Modele->ModifierSeuilDEP(minutes);
  std::string texte;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>(Modele->SeuilDEPMinutes()), texte);
  PanelSaisieSeuilDEP->Caption = fspTexte(texte);
  PanelSaisieSeuilDEP->update();
}

bool TFicheSaisieParametresEnListe::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == PanelSaisieSeuilDEP && evenement->type() == QEvent::MouseButtonDblClick) {
    ProtegerGestionnaire([this] { SeuilDEPDoubleClic(); });
    // Answering true stops the double click here, so the panel does not handle it as well.
    return true;
  }
  return TBVSkinFrame::eventFilter(objet, evenement);
}

// Opens the editor that suits the column, then tells the list through continuer whether to move on
// to the next cell. Weight, colour and status columns go through the model's own editing calls,
// and the other columns use a text field in the cell.
void TFicheSaisieParametresEnListe::Editer(TBVSkinListe* liste, TEditeurListeParametres& modele, TZoKCustomList* interne,
                                           std::size_t colonne, int rangee, bool& continuer,
                                           TypeToucheDeValidation& touche) {
  const bool creation = modele.AvecCreation() && rangee == liste->FixedRows() - 1;
  const std::uint32_t ligne = creation ? 0 : static_cast<std::uint32_t>(rangee - liste->FixedRows() + 1);
  continuer = false;
  if (colonne < modele.Genre.Colonnes.size() &&
      modele.Genre.Colonnes[colonne].Saisie == TSaisieColonneParametres::Ponderation) {
    if (modele.EditerPonderation(ligne)) Rafraichir();
    return;
  }
  if (colonne < modele.Genre.Colonnes.size() && modele.Genre.Colonnes[colonne].Saisie == TSaisieColonneParametres::Couleur) {
    // A colour can't be entered on the creation row: the cell is skipped and the list goes on to
    // the next one.
    if (!creation && modele.EditerCouleur(colonne, ligne)) Rafraichir();
    continuer = creation;
    return;
  }
  if (colonne < modele.Genre.Colonnes.size() && modele.Genre.Colonnes[colonne].Saisie == TSaisieColonneParametres::Statut) {
    if (modele.EditerStatut(ligne)) Rafraichir();
    return;
  }
  // Going on through the rows, a protected cell is passed without its message.
  const TEditionListe e = modele.OuvrirEdition(colonne, ligne, EditionEnChaine && !creation);
  if (!e.Ouverte) {
    // A creation cell not entered, or a cell passed on the way, lets the list go on.
    continuer = creation || EditionEnChaine;
    return;
  }
  QString texte = fspTexte(e.Texte);
  const bool valide = EditerCelluleTexte(interne, 0, static_cast<int>(colonne), rangee, static_cast<int>(e.Maximum), true,
                                         false, ToucheRetour, touche, texte);
  // The model is called after a cancelled entry too, with its last argument true, so that it can
  // close the edit that OuvrirEdition began. Spaces around the text are removed first.
  const TSuiteEditionListe suite = modele.ValiderEdition(colonne, ligne, texte.trimmed().toStdString(), !valide);
  // The creation row goes on to its next cell; a row's entry goes on to the next cell unless
  // it was cancelled or refused.
  continuer = creation ? suite == TSuiteEditionListe::CelluleSuivante : valide && suite == TSuiteEditionListe::Fin;
  // Remembered for the next call, where a protected cell met on the way is then passed silently.
  // The creation row never sets it, as its cells follow the model's answer.
  EditionEnChaine = continuer && !creation;
  Rafraichir();
}

// ---- Painting

void TFicheSaisieParametresEnListe::PeindreCellule(TEditeurListeParametres& modele, TZoKCustomList* liste,
                                                   std::size_t colonne, int rangee, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  const int n = rangee - liste->FixedRows() + 1;
  // Remplir keeps at least one row below the fixed ones, even for an empty list. That row gives n
  // = 1 with 0 lines and must stay blank, without asking the model for a line that does not exist.
  if (p == nullptr || n <= 0 || static_cast<std::uint32_t>(n) > modele.NombreLignes()) return;
  const auto ligne = static_cast<std::uint32_t>(n);
  const bool choisie = (etat & gdSelected) != 0;
  // A protected cell gets the list's background colour, except when selected, so that the
  // selection stays visible.
  if (!choisie && modele.EstProtege(colonne, ligne)) p->fillRect(VersQRect(rect), VersQColor(liste->CouleurFond()));
  if (modele.Genre.Colonnes[colonne].Saisie == TSaisieColonneParametres::Couleur) {
    // The colour fills the cell less 4 pixels on each side and 3 above and below; this column has
    // no text.
    TRect carre{rect.Left + 4, rect.Top + 3, rect.Right - 4, rect.Bottom - 3};
    p->fillRect(VersQRect(carre), VersQColor(modele.Couleur(colonne, ligne)));
    return;
  }
  // A discipline no subject uses is written in red.
  const bool rouge = !choisie && modele.EstSansMatiere(ligne);
  // The selection comes before the red, so the text stays readable on the highlight.
  p->setPen(VersQColor(choisie ? clHighlightText : rouge ? fspRouge : clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, fspMarge, 0, fspTexte(modele.Texte(colonne, ligne)), fspFormat);
  // A status's picture in the last 20 pixels.
  if (const std::string nom = modele.Image(colonne, ligne); !nom.empty()) {
    const QImage image = ChargerImageRessource(TClasseGraphique::Png, nom);
    // An image that can't be loaded is left out and the text remains. One 16 pixels wide starts
    // (20 - 16) / 2 = 2 pixels into the zone, that is 18 before the right edge.
    if (!image.isNull())
      p->drawImage(QPoint(rect.Right - 20 + (20 - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2),
                   image);
  }
}

// Draws the text typed so far in a creation cell. For the alternations, the first cell to enter
// shows a prompt in small bold letters as long as it is empty.
void TFicheSaisieParametresEnListe::PeindreCreation(TEditeurListeParametres& modele, TZoKCustomList* liste,
                                                    std::size_t colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  std::string texte = modele.TexteCreation(colonne);
  // The painter is shared with the other cells, so the font and the pen changed here must be
  // restored before returning.
  p->save();
  if (texte.empty() && static_cast<std::int32_t>(colonne) == modele.PremiereCelluleCreation() &&
      modele.Genre.Genre == TypeListeParametres::Alternances) {
    // The numerator is asked first.
    QFont f = p->font();
    f.setBold(true);
    f.setPixelSize(PoliceKit(f.family(), fspGrandesPolices() ? 8 : 7).pixelSize());
    p->setFont(f);
    p->setPen(VersQColor(fspMarine));
    texte = TraduireOuCle("FicPrAppNouveau");
  } else {
    // Without a skinned list around the grid, the window text colour is used.
    const TBVSkinListe* s = TBVSkinListe::SkinListeDeListe(liste);
    p->setPen(VersQColor(s != nullptr ? s->CouleurPoliceCreation() : clWindowText));
  }
  DessinerTexteCelluleSansFond(*p, rect, fspMarge, 0, fspTexte(texte), fspFormat);
  p->restore();
}

void TFicheSaisieParametresEnListe::PeindreTitre(TEditeurListeParametres& modele, TZoKCustomList* liste,
                                                 std::size_t colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(Qt::black);
  DessinerTexteCelluleSansFond(*p, rect, fspMarge, 0, fspTexte(modele.TitreColonne(colonne)), fspFormat | DT_CENTER);
  p->restore();
}

// ---- Makers

TFicheSaisieParametresEnListe* CreerFicheParametresEnListe(QWidget* parent, TContexteApplication& application,
                                                          TContexteParametres& contexte, TypeListeParametres genre) {
  // The result is ignored on purpose: for a kind that can't be shown the caller still receives a
  // frame, only empty. The threshold variant is left off, as its argument keeps its default.
  auto* f = new TFicheSaisieParametresEnListe(parent);
  (void)f->Configurer(application, contexte, genre, DialogueEnConsultation(application.BaseCourante()));
  return f;
}

// Answers null without an application or when the page parameter is not a known list kind. That
// test also comes before the parameter is cast to the kind.
TBVSkinFrame* CreerPageParametresEnListe(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  if (application == nullptr || GenreListeParametresDeParametre(demande.Parametre) == nullptr) return nullptr;
  auto* f = new TFicheSaisieParametresEnListe(demande.Proprietaire);
  // Either condition is enough to make the page read-only: the session in consultation, or the
  // current base.
  const bool consultation =
      demande.Groupes.Conditions.SessionEnConsultation() || DialogueEnConsultation(application->BaseCourante());
  if (f->Configurer(*application, demande.Groupes.Contexte, static_cast<TypeListeParametres>(demande.Parametre),
                    consultation)) {
    // The displays that show the lists are refreshed after a change.
    IServicesFenetreParametres& services = demande.Groupes.Services;
    // The services are captured by reference and called after later changes, so they must live as
    // long as the page.
    const auto actualiser = [&services] { services.ActualiserAffichages(1, 1, 1, 1); };
    f->Editeur()->ActualiserAffichages = actualiser;
    // The sub-family editor exists for the families only.
    if (f->EditeurSousFamilles() != nullptr) f->EditeurSousFamilles()->ActualiserAffichages = actualiser;
  }
  return f;
}

}  // namespace brevanor
