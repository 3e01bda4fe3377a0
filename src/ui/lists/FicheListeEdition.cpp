/*
 * Builds one modal window that lists the articles of a kind and lets the user pick, add, change or
 * delete them. Creer makes the window, and Preparer then gives it a model and declares the columns
 * from the kind. The list's callbacks hand clicks, entries and typed text to the model, and
 * DimensionnerListe reloads the list from it after a change. Data rows count from 1 and grid rows
 * from 0, with the title and creation rows among the fixed ones. OuvrirListeEdition runs the whole
 * sequence and reads the chosen article from the model.
 */
#include "ui/lists/FicheListeEdition.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "app/application/GroupeDonnee.h"
#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheGlobale.h"
#include "kernel/Traduire.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr int fleMarge = 3, fleMargeEtat = 10;
constexpr int fleFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// TColor keeps blue in its high byte, so 0x800000 is a dark blue.
constexpr TColor fleGris = 0x808080, fleMarine = 0x800000;

// Reads the bytes as UTF-8, the encoding toStdString gives back when an entry returns to the
// model.
QString fleTexte(const std::string& t) { return QString::fromStdString(t); }

// The work session of the application's current base is told that the data changed.
void fleSignaler() {
  // The cast gives null without an application or with one of another type, and the change then
  // goes unsignalled.
  if (auto* a = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante()))
    if (TFicheGlobale* g = a->FicheGlobale()) g->SignalerModification();
}

// Answers false without a kit context or an application, so painting falls back on the smaller
// size.
bool fleGrandesPolices() {
  if (!ContexteKit()) return false;
  const IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}

}  // namespace

// Makes no control: the panel, list and button pointers stay null until FormCreate has run.
TFicheListeEdition::TFicheListeEdition(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheListeEdition::~TFicheListeEdition() = default;

// Registers the routine that runs FormCreate under the name NomClasse returns, before the window
// is made. The caller owns the result, and must call Preparer before Editeur, which dereferences
// the model.
TFicheListeEdition* TFicheListeEdition::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheListeEdition", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheListeEdition*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheListeEdition>();
}

// Sets up what does not depend on the kind. No model exists yet, which is why the handlers wired
// here test Modele first; the captions are provisional until Preparer and PositionnerBoutons
// replace them.
void TFicheListeEdition::FormCreate() {
  setObjectName("FicheListeEdition");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fleTexte("Edition "));
  QFont police = font();
  police.setFamily("Arial");
  police.setPixelSize(13);
  setFont(police);
  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = new TBVSkinPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  PanelListeEdition = panneau(this, "PanelListeEdition");
  PanelHaut = panneau(PanelListeEdition, "PanelHaut");
  PanelHaut->hide();  // the AHE editor's only
  ListeEdition = new TBVSkinListe(PanelListeEdition);
  ListeEdition->setObjectName("ListeEdition");
  ListeEdition->SetScrollBars(ssVertical);
  ListeEdition->SetFixedCols(0);
  ListeEdition->ListeInterne()->SetDefaultRowHeight(TEditeurListeEdition::HauteurLigne);
  ListeEdition->ListeInterne()->SetDefaultMinColWidth(19);
  ListeEdition->ListeInterne()->SetColor(0xFFFFFF);
  ListeEdition->ListeInterne()->LibelleCreationCourt = fleTexte(TraduireOuCle("WinConstNouveau"));
  ListeTotalite = new TBVSkinListe(PanelListeEdition);
  ListeTotalite->setObjectName("ListeTotalite");
  ListeTotalite->SetScrollBars(ssNone);
  ListeTotalite->hide();  // the AHE editor's totals
  PanelBoutons = panneau(PanelListeEdition, "PanelBoutons");
  // The button's size comes from PositionnerBoutons rather than the skin. A click stores the
  // result before hiding the window, so the result is already in place when the window goes.
  const auto bouton = [this](const char* objet, int resultat) {
    auto* b = new TBVbsSkinButton(PanelBoutons);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      hide();
    };
    return b;
  };
  BtnQuitter = bouton("BtnQuitter", 2);
  BtnQuitter->SetCaption(fleTexte("Fermer"));
  BtnQuitter->Cancel = true;
  BtnValider = bouton("BtnValider", 1);
  BtnValider->SetCaption(fleTexte("Valider"));

  TBVSkinListe* l = ListeEdition;
  l->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { ListeEditionSurSelection(); }); };
  l->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { ListeEditionSurSuppression(); }); };
  // Creation is granted without condition here: the options set in Preparer decide whether the row
  // is offered, and OuvrirEdition whether a cell opens.
  l->SurRequeteCreation = [](QWidget*, TListCoord) { return true; };
}

// The model comes first because the column widths, the fixed rows and the painters are read from
// it; the sizing comes last because the width needed depends on the columns.
void TFicheListeEdition::Preparer(TNetBase* base, const TGenreListeEdition& genre, bool consultation,
                                  std::vector<std::string> exclues) {
  Modele = std::make_unique<TEditeurListeEdition>(base, genre, consultation);
  Modele->EtiquettesExclues = std::move(exclues);
  Modele->ClasseLargeur = ClasseLargeurCourante();
  Modele->Bip = [] { QApplication::beep(); };
  Modele->SignalerModification = &fleSignaler;
  Modele->NomBaseAdministrative = NomBaseAdministrativeListes();
  SetCaption(fleTexte(TexteListeEdition(genre.Titre)));

  TBVSkinListe* l = ListeEdition;
  // Without this, preparing the same window again would add the new columns after the old ones.
  l->SupprimerColonnes();
  // Multiple selection depends on the kind alone and survives consultation; creation, deletion and
  // modification are added only outside it.
  const TZoKOptions selection = genre.SuppressionParSelection ? TZoKOptions(AvecMultiSelec) : TZoKOptions{0};
  l->SetZoKOptions(consultation ? selection
                                : TZoKOptions(selection | AvecCreation | AvecSuppression | AvecModification));
  l->SetFixedRows(Modele->LignesFixes());
  for (std::size_t c = 0; c < genre.Colonnes.size(); ++c) {
    const TColonneListeEdition& colonne = genre.Colonnes[c];
    TRappelEdition rappel;
    // A column without a modification routine gets an empty callback and stays read-only. The
    // Statuts kind gets one on each column, because clicks on its state cell also arrive through
    // Editer. The zero-based index c is captured by value, and the callbacks ignore the index the
    // list passes.
    if (!consultation && (colonne.Modification != nullptr || genre.Genre == TypeListeEdition::Statuts))
      rappel = [this, c](TZoKCustomList* liste, int, int rangee, bool& continuer, TypeToucheDeValidation& touche) {
        ProtegerGestionnaire([&] { Editer(liste, c, rangee, continuer, touche); });
      };
    l->AjouterColonne(
        colonne.Nom, Modele->LargeurColonne(c), TexteListeEdition(colonne.Titre), rappel,
        [this, c](TZoKCustomList* liste, int, int rangee, TListZoKDrawState etat, TRect& r) {
          PeindreCellule(liste, c, rangee, etat, r);
        },
        [this, c](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) { PeindreCreation(liste, c, r); },
        [this, c](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(liste, c, r); });
  }
  // An empty handler is assigned when the kind has no search field, so that one left by an earlier
  // kind does not stay.
  l->SurParseur = genre.ChampRecherche != nullptr
                      ? TParseurEvent([this](QWidget*, const QString& texte) { return ListeEditionSurParseur(texte); })
                      : TParseurEvent();
  // Hints (kinds that show them): the row's label, or the column's own text; shown whatever
  // their width.
  l->SurAccederHint = genre.AvecBulles ? TSurAccederHintEvent([this](QWidget*, int colonne, int ligne, std::string& nom,
                                                                      int&) -> QString {
    // The hint's column counts from 1 and the model's from 0: column 2 gives c = 1, and 0 or less
    // falls back to the first.
    const std::size_t c = colonne > 0 ? static_cast<std::size_t>(colonne - 1) : 0;
    if (c < Modele->Genre.Colonnes.size()) nom = Modele->Genre.Colonnes[c].Nom;
    return fleTexte(Modele->Bulle(c, ligne > 0 ? static_cast<std::uint32_t>(ligne) : 0));
  })
                                       : TSurAccederHintEvent();
  l->SurAutoriserHint = genre.AvecBulles ? TSurAutoriserHintEvent([](QWidget*, int, const std::string&) { return true; })
                                         : TSurAutoriserHintEvent();
  l->ListeInterne()->ShowHint = genre.AvecBulles;
  DimensionnerListe();
  PositionnerBoutons();
  // Clears the result of an earlier opening.
  ModalResult = 0;
}

// With 2 fixed rows, data row 1 is grid row 2 + 1 - 1 = 2, just under the creation row.
int TFicheListeEdition::RangeeDeLigne(std::uint32_t ligne) const {
  return ListeEdition->FixedRows() + static_cast<int>(ligne) - 1;
}

// The inverse of RangeeDeLigne: with 2 fixed rows, grid row 4 gives 3. Title and creation rows
// give 0, which callers take as no data row; the test also keeps a negative number from wrapping
// when made unsigned.
std::uint32_t TFicheListeEdition::LigneDeRangee(int rangee) const {
  const int n = rangee - ListeEdition->FixedRows() + 1;
  return n > 0 ? static_cast<std::uint32_t>(n) : 0;
}

// To be called after a change in the model's rows, since the list keeps its own row count. The
// window follows the list: a list 200 high gives a client height of 200 + 31 = 231.
void TFicheListeEdition::DimensionnerListe() {
  if (!Modele) return;
  TBVSkinListe* l = ListeEdition;
  l->InitialiserLignes(static_cast<int>(Modele->NombreLignes()), 0, l->GetLigneHaut());
  const int hauteur = Modele->HauteurListe();
  const int largeur = l->LargeurNecessaire();
  SetClientWidth(largeur);
  SetClientHeight(hauteur + HauteurBoutons);
  // Read after the client size is set. Only the outer panel needs this offset; the list and the
  // button panel are placed relative to it.
  const QRect zone = contentsRect();
  PanelListeEdition->setGeometry(zone.left(), zone.top(), largeur, hauteur + HauteurBoutons);
  l->setGeometry(0, 0, largeur, hauteur);
  PanelBoutons->setGeometry(0, hauteur, largeur, HauteurBoutons);
  PositionnerBoutons();
  l->Invalidate();
}

void TFicheListeEdition::PositionnerBoutons() {
  if (!Modele) return;
  const int largeur = PanelBoutons->width();
  const int haut = (HauteurBoutons - HauteurBouton) / 2;
  // For a panel 300 wide, this button starts at 300 - 75 - 4 = 221 and BtnQuitter at 300 - 150 - 8
  // = 142, ending at 217: a gap of 4 between them.
  BtnValider->setGeometry(largeur - LargeurBouton - 4, haut, LargeurBouton, HauteurBouton);
  // With a single button it is BtnValider that stays, under a closing caption, so that closing
  // still gives result 1 and the selected article counts as chosen.
  if (Modele->DeuxBoutons()) {
    BtnQuitter->show();
    BtnQuitter->SetCaption(fleTexte(TraduireOuCle("FicLstEditionFermer")));
    BtnValider->SetCaption(fleTexte(TraduireOuCle("FicLstEditionValider")));
    BtnQuitter->setGeometry(largeur - 2 * LargeurBouton - 8, haut, LargeurBouton, HauteurBouton);
  } else {
    BtnQuitter->hide();
    BtnValider->SetCaption(fleTexte(TraduireOuCle("FicLstEditionQuitter")));
  }
}

// ---- Handlers

void TFicheListeEdition::ListeEditionSurSelection() {
  if (!Modele) return;
  // Selected rows are numbered from 1. When several are selected, the first one counts; 0 tells
  // the model that none is.
  Modele->Selectionner(ListeEdition->NombreLignesSelectionnees() > 0 ? ListeEdition->LigneSelectionnee(1) : 0);
  // Asked after the selection is passed on, since the answer must concern the new row.
  BtnValider->setEnabled(Modele->ValidationPermise());
}

void TFicheListeEdition::ListeEditionSurSuppression() {
  if (!Modele || ListeEdition->NombreLignesSelectionnees() == 0) return;
  // Copied before the deletion, which renumbers the rows and would make the list's selection point
  // at others.
  std::vector<std::uint32_t> lignes;
  for (int i = 1; i <= ListeEdition->NombreLignesSelectionnees(); ++i)
    lignes.push_back(ListeEdition->LigneSelectionnee(i));
  // Nothing was deleted, so the rows and the selection stay as they are.
  if (Modele->Supprimer(lignes) == 0) return;
  DimensionnerListe();
  // The old selection holds row numbers from before the deletion; the remaining articles are found
  // again by their new rows.
  ListeEdition->ViderSelection();
  // The selected rows that remain stay selected; when none does, the row now in the first one's place.
  for (const std::uint32_t article : Modele->Restants())
    ListeEdition->SelectionnerLigne(static_cast<int>(Modele->LigneDeArticle(article)));
  const std::uint32_t n = Modele->NombreLignes();
  // Deleting row 3 of 5 selects the new row 3; deleting row 5 of 5 selects min(5, 4) = 4. An
  // emptied list selects nothing.
  if (Modele->Restants().empty() && n > 0)
    ListeEdition->SelectionnerLigne(static_cast<int>(std::min(lignes.front(), n)));
  // Called directly so that the model and the button follow the final selection.
  ListeEditionSurSelection();
}

int TFicheListeEdition::ListeEditionSurParseur(const QString& texte) {
  return Modele ? static_cast<int>(Modele->Rechercher(texte.toStdString())) : 0;
}

// Runs one cell entry: the model opens it and gives the text and maximum length, the cell editor
// takes the input, and the model then decides what follows. The list reads continuer to know
// whether to go on to the next cell.
void TFicheListeEdition::Editer(TZoKCustomList* liste, std::size_t colonne, int rangee, bool& continuer,
                                TypeToucheDeValidation& touche) {
  // The creation row is the last fixed row, and the model knows it as row 0.
  const bool creation = Modele->AvecCreation() && rangee == liste->FixedRows() - 1;
  const std::uint32_t ligne = creation ? 0 : LigneDeRangee(rangee);
  if (!creation && Modele->Genre.Genre == TypeListeEdition::Statuts && colonne == 1) {
    // The state cell is clicked, not edited.
    continuer = false;
    if (Modele->CliquerEtat(ligne)) DimensionnerListe();
    return;
  }
  const TEditionListe e = Modele->OuvrirEdition(colonne, ligne);
  if (!e.Ouverte) {
    // A creation cell not entered lets the list go on to the next one.
    continuer = creation;
    return;
  }
  QString texte = fleTexte(e.Texte);
  const bool valide = EditerCelluleTexte(liste, 0, static_cast<int>(colonne), rangee, static_cast<int>(e.Maximum),
                                         true, false, ToucheRetour, touche, texte);
  // Called for an abandoned entry too, with the last argument true, so that the model closes each
  // edit it opened. Surrounding spaces are dropped first.
  const TSuiteEditionListe suite = Modele->ValiderEdition(colonne, ligne, texte.trimmed().toStdString(), !valide);
  continuer = suite == TSuiteEditionListe::CelluleSuivante;
  // Done whatever the outcome, as the entry may have added a row or changed a text.
  DimensionnerListe();
}

// ---- Painting

void TFicheListeEdition::PeindreCellule(TZoKCustomList* liste, std::size_t colonne, int rangee, TListZoKDrawState etat,
                                        TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::uint32_t ligne = LigneDeRangee(rangee);
  // Row 0 covers the fixed rows; the upper bound protects a repaint that comes while the list
  // still shows more rows than the model has.
  if (p == nullptr || !Modele || ligne == 0 || ligne > Modele->NombreLignes()) return;
  const bool choisie = (etat & gdSelected) != 0;
  // Must precede the text, which is drawn without background. A selected row keeps its highlight
  // instead.
  if (!choisie && Modele->EstParDefaut(ligne))
    p->fillRect(VersQRect(rect), VersQColor(liste->CouleurFond()));
  // Selection wins over exclusion: an excluded label is grey only while unselected.
  p->setPen(VersQColor(choisie ? clHighlightText : Modele->EstExclue(ligne) ? fleGris : clWindowText));
  const bool etatStatut = Modele->Genre.Genre == TypeListeEdition::Statuts && colonne == 1;
  DessinerTexteCelluleSansFond(*p, rect, etatStatut ? fleMargeEtat : fleMarge, 0,
                               fleTexte(Modele->Texte(colonne, ligne)), fleFormat);
}

void TFicheListeEdition::PeindreCreation(TZoKCustomList* liste, std::size_t colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || !Modele) return;
  std::string texte = Modele->TexteCreation(colonne);
  p->save();
  // Only an empty third column of the Nationalites kind gets this small bold label; once the model
  // has text for the cell, it is drawn like the others.
  if (texte.empty() && Modele->Genre.Genre == TypeListeEdition::Nationalites && colonne == 2) {
    QFont f = p->font();
    f.setBold(true);
    f.setPixelSize(PoliceKit(f.family(), fleGrandesPolices() ? 8 : 7).pixelSize());
    p->setFont(f);
    p->setPen(VersQColor(fleMarine));
    texte = TraduireOuCle("FicLstEditionNouvelle");
  } else {
    // The creation colour belongs to the skinned list around the inner one; a list without it uses
    // the window's text colour.
    p->setPen(VersQColor(TBVSkinListe::SkinListeDeListe(liste) != nullptr
                             ? TBVSkinListe::SkinListeDeListe(liste)->CouleurPoliceCreation()
                             : clWindowText));
  }
  DessinerTexteCelluleSansFond(*p, rect, fleMarge, 0, fleTexte(texte), fleFormat);
  p->restore();
}

void TFicheListeEdition::PeindreTitre(TZoKCustomList* liste, std::size_t colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || !Modele || colonne >= Modele->Genre.Colonnes.size()) return;
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(Qt::black);
  DessinerTexteCelluleSansFond(*p, rect, fleMarge, 0, fleTexte(TexteListeEdition(Modele->Genre.Colonnes[colonne].Titre)),
                               fleFormat | DT_CENTER);
  p->restore();
}

// ---- Opening

int OuvrirListeEdition(TNetBase* base, const TGenreListeEdition* genre, QPoint position,
                       const std::vector<std::string>& exclues, std::uint32_t* choisi) {
  // Returns before choisi is written, so the caller must give it a starting value.
  if (genre == nullptr) return 2;
  std::unique_ptr<TFicheListeEdition> f(TFicheListeEdition::Creer());
  f->Preparer(base, *genre, DialogueEnConsultation(base), exclues);
  f->move(position);
  // Results other than 1 all become 2, including a window closed without either button.
  const int modal = f->Executer() == 1 ? 1 : 2;
  // Written after a cancel too: the return value, not the article, tells whether the choice was
  // confirmed.
  if (choisi != nullptr) *choisi = f->Editeur().ArticleSelectionne();
  if (modal == 1 && f->Editeur().ArticleSelectionne() != 0)
    if (TNetGenre* t = TableListeEdition(*genre, base)) (void)t->AllerA(f->Editeur().ArticleSelectionne());
  return modal;
}

bool EditerListeEdition(TNetBase* base, TypeListeEdition genre, std::uint32_t& article,
                        const std::vector<std::string>& exclues) {
  // Cleared first, so that a false return leaves 0 and not the caller's earlier article.
  article = 0;
  QPoint position(100, 100);
  // The point is the window's top left corner: a screen centre of 960, 540 gives 810, 390. Without
  // a screen, 100, 100 is kept.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) position = ecran->availableGeometry().center() - QPoint(150, 150);
  std::uint32_t choisi = 0;
  if (OuvrirListeEdition(base, GenreListeEdition(genre), position, exclues, &choisi) != 1 || choisi == 0) return false;
  article = choisi;
  return true;
}

std::string NomBaseAdministrativeListes() {
  const IServicesGroupesDonnees* services = ServicesGroupesDonnees();
  // Without services, the name is the one a newly made deletion context carries by default.
  return services != nullptr ? services->NomBaseAdministrative(0) : TContexteSuppressionListe().NomBaseAdministrative;
}

bool TEditeurListesReference::Editer(const std::string& cleTitre, std::uint32_t& numero) {
  // An unknown title key gives no kind: the answer is then false with numero at 0, and no window
  // opens.
  const TGenreListeEdition* genre = GenreListeEditionDeTitre(cleTitre);
  numero = 0;
  return genre != nullptr && EditerListeEdition(Base, genre->Genre, numero);
}

}  // namespace brevanor
