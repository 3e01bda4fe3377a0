/*
 * Shows the file search as a form over TModeleRechercheFichiers, which holds the state and the
 * rules. Each event passes its value to the model and then calls Actualiser, which copies the
 * model's texts, enabled flags and row count back to the controls. Creer designs the window, wires
 * the events through FormCreate and then fills the drives. The search runs inside the click
 * handler while the model lets pending events through, so other handlers can run before it
 * returns. List row 0 is the title row; result n is drawn in row n + 1.
 */
#include "admin/archivewindows/RechercheFichiersFenetre.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/RouvrirBases.h"

namespace brevanor {

namespace {

constexpr int rechLargeur = 620, rechHauteur = 420, rechMarge = 8;
constexpr int rechBouton = 130, rechHauteurBouton = 25, rechLigne = 20;
constexpr const char* rechTitres[NombreColonnesRecherche] = {"FicRechListeNom", "FicRechListeDansLeDossier",
                                                             "FicRechListeTaille", "FicRechListeModifie"};

// Looks a text up by its key, for captions and column titles alike.
QString rechCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TRechercheFichiers::TRechercheFichiers(TContexteApplication& contexte, QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(std::make_unique<TModeleRechercheFichiers>(contexte)) {}

TRechercheFichiers::~TRechercheFichiers() = default;

TRechercheFichiers* TRechercheFichiers::Creer(TContexteApplication& contexte) {
  EnregistrerConstructeurFenetreArrondie("TRechercheFichiers", &TRechercheFichiers::Concevoir);
  TRechercheFichiers* f = CreerFenetreArrondie<TRechercheFichiers>(contexte);
  // The probe registered with the kit has priority; without a kit context, or with none
  // registered, the system's probe lists the mounts.
  const ISondeFichiers* sonde = ContexteKit() != nullptr ? ServicesRouvrir().Sonde : nullptr;
  // Comes after creation because it fills the Lecteur combo, which Concevoir makes.
  f->DefinirLecteurs((sonde != nullptr ? *sonde : SondeFichiersSysteme()).Montages());
  return f;
}

void TRechercheFichiers::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TRechercheFichiers*>(fenetre);
  f->setObjectName("RechercheFichiers");
  f->SetAide(false);
  f->SetConfiguration(false);
  f->SetFermer(true);
  f->SetCaption(QStringLiteral("Rechercher : Fichiers nommés *.ZOK"));
  f->SetClientWidth(rechLargeur);
  f->SetClientHeight(rechHauteur);
  const QRect c = f->contentsRect();
  const int gauche = c.left() + rechMarge, haut = c.top() + rechMarge;
  // Three margins are taken off: left, right and the gap before the buttons. 620 - 24 - 130 leaves
  // 466 for the group, and 466 - 148 = 318 for its combos.
  const int largeurGroupe = rechLargeur - 3 * rechMarge - rechBouton;
  f->GroupBox1 = new TBVSkinGroupBox(f);
  f->GroupBox1->setObjectName("GroupBox1");
  f->GroupBox1->setGeometry(gauche, haut, largeurGroupe, 84);
  const auto libelle = [](QWidget* parent, const char* nom, const QRect& r) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    return l;
  };
  // The pattern combo is editable so that a free pattern can be typed; the drive combo is not, so
  // its index always refers to an offered drive or is -1.
  const auto combo = [](QWidget* parent, const char* nom, const QRect& r, bool editable) {
    auto* b = new TBVbsSkinComboBox(parent);
    b->setObjectName(nom);
    b->setEditable(editable);
    b->setGeometry(r);
    return b;
  };
  f->Label1 = libelle(f->GroupBox1, "Label1", QRect(12, 24, 120, rechLigne));
  f->ComboRech = combo(f->GroupBox1, "ComboRech", QRect(136, 22, largeurGroupe - 148, 22), true);
  f->Label3 = libelle(f->GroupBox1, "Label3", QRect(12, 52, 120, rechLigne));
  f->Lecteur = combo(f->GroupBox1, "Lecteur", QRect(136, 50, largeurGroupe - 148, 22), false);
  const int xBoutons = c.left() + rechLargeur - rechMarge - rechBouton;
  const auto bouton = [f](const char* nom, const QRect& r) {
    auto* b = new TBVbsSkinButton(f);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(r);
    return b;
  };
  f->Rechercher = bouton("Rechercher", QRect(xBoutons, haut + 6, rechBouton, rechHauteurBouton));
  f->Arreter = bouton("Arreter", QRect(xBoutons, haut + 6 + 30, rechBouton, rechHauteurBouton));
  f->Annuler = bouton("Annuler", QRect(xBoutons, haut + 6 + 60, rechBouton, rechHauteurBouton));
  f->Annuler->Cancel = true;
  const int yResultats = haut + 84 + rechMarge;
  f->Label4 = libelle(f, "Label4", QRect(gauche, yResultats + 2, 90, rechLigne));
  f->PanelTrouve = new TZoKPanel(f);
  f->PanelTrouve->setObjectName("PanelTrouve");
  f->PanelTrouve->BevelOuter = bvLowered;
  f->PanelTrouve->Alignment = taLeftJustify;
  f->PanelTrouve->setGeometry(gauche + 96, yResultats, rechLargeur - 2 * rechMarge - 96, 22);
  const int yListe = yResultats + 22 + rechMarge;
  // The list takes the height left above the bottom button. Counted from the top of the contents
  // it starts at 100 + 22 + 8 = 130 and gets 420 - 8 - 25 - 8 - 130 = 249, ending at 379, one
  // margin above the button at 387.
  const int hauteurListe = c.top() + rechHauteur - rechMarge - rechHauteurBouton - rechMarge - yListe;
  f->ListeRecherche = new TBVSkinListe(f);
  f->ListeRecherche->setObjectName("ListeRecherche");
  f->ListeRecherche->setGeometry(gauche, yListe, rechLargeur - 2 * rechMarge, hauteurListe);
  // 195 covers the fixed columns (70 + 105 = 175) and 20 spare pixels; the rest is shared one
  // third to the name and two thirds to the folder. With l = 400 they get 133 and 266. The max
  // keeps the widths from going negative in a narrow list.
  const int l = std::max(0, f->ListeRecherche->width() - 2 * TBVSkinListe::EpaisseurBordureListe() -
                                TBVSkinListe::LargeurAscenseurListe() - 195);
  const int largeurs[NombreColonnesRecherche] = {l / 3, l * 2 / 3, 70, 105};
  // One painter serves the title cells and the result cells; DessinerCellule tells them apart by
  // the row.
  const TPeintreCellule peintre = [f](TZoKCustomList*, int col, int row, TListZoKDrawState etat, TRect& r) {
    f->DessinerCellule(col, row, etat, r);
  };
  for (int i = 0; i < NombreColonnesRecherche; ++i)
    f->ListeRecherche->AjouterColonne(rechTitres[i], largeurs[i], TraduireOuCle(rechTitres[i]), {}, peintre, {}, peintre);
  f->ListeRecherche->SetFixedRows(1);
  f->OuvrirFichier =
      bouton("OuvrirFichier", QRect(c.left() + rechLargeur - rechMarge - 240, c.top() + rechHauteur - rechMarge - rechHauteurBouton,
                                    240, rechHauteurBouton));
  // Must stay last: it sets captions and handlers on controls that have to exist already.
  f->FormCreate();
}

void TRechercheFichiers::FormCreate() {
  GroupBox1->SetCaption(rechCle("FicRechRechercheDeFichiers"));
  const std::pair<TBVLabel*, const char*> libelles[] = {
      {Label1, "FicRechNom"}, {Label3, "FicRechRechercherDans"}, {Label4, "FicRechResultats"}};
  for (const auto& [libelle, cle] : libelles) libelle->SetCaption(rechCle(cle));
  const std::pair<TBVbsSkinButton*, const char*> boutons[] = {{Rechercher, "FicRechBtnRechercher"},
                                                              {Arreter, "FicRechBtnArreter"},
                                                              {Annuler, "FicRechBtnAnnuler"},
                                                              {OuvrirFichier, "FicRechBtnOuvrirFichierSelectionner"}};
  for (const auto& [bouton, cle] : boutons) bouton->SetCaption(rechCle(cle));
  // The combo is filled before its signal is connected further down. Adding items and choosing
  // index 0 change the edit text, and a connected handler would write that text into the model
  // over TexteMotif. Setting the edit text last puts the model's pattern back on display.
  for (const std::string& item : Etat->ItemsMotif) ComboRech->addItem(QString::fromStdString(item));
  ComboRech->setCurrentIndex(0);
  ComboRech->setEditText(QString::fromStdString(Etat->TexteMotif));
  Rechercher->OnClick = [this](QWidget*) { RechercherClick(); };
  Arreter->OnClick = [this](QWidget*) { ArreterClick(); };
  Annuler->OnClick = [this](QWidget*) {
    // The result is set before the hide, so it is in place when the modal run ends.
    ModalResult = 2;
    hide();
  };
  OuvrirFichier->OnClick = [this](QWidget*) { OuvrirFichierClick(); };
  QObject::connect(ComboRech, &QComboBox::editTextChanged, this, [this] { ComboRechChange(); });
  QObject::connect(Lecteur, &QComboBox::currentIndexChanged, this, [this] { LecteurChange(); });
  ListeRecherche->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const TListCoord cellule = ListeRecherche->CelluleAuPoint(x, y, ListeRecherche->CalculerInfosDessin());
    // Row 0 is a click on a title and sorts. Other rows lose one to become result indices, so list
    // row 3 is result 2; a negative row stays negative and clears the selection.
    if (cellule.Y == 0) {
      ListeRechercheColumnClick(cellule.X);
    } else {
      ListeRechercheClick(cellule.Y - 1);
    }
  };
  ListeRecherche->OnDblClick = [this](QWidget*) { OuvrirFichierClick(); };
  ListeRecherche->OnKeyDown = [this](QWidget*, int& touche, Qt::KeyboardModifiers) { ListeRechercheKeyDown(touche); };
  // Lets clicks and repaints through while the model searches; without it the stop button would
  // not react until the search ended.
  Etat->TraiterMessages = [] { QApplication::processEvents(); };
  // Rows that change during the search appear at once instead of after it.
  Etat->SurChangementLignes = [this] { Actualiser(); };
  Actualiser();
}

void TRechercheFichiers::DefinirLecteurs(const std::vector<TMontage>& montages) {
  Etat->Lecteurs.clear();
  for (const TMontage& m : montages)
    if (!m.Amovible) Etat->Lecteurs.push_back(m.Racine.toStdString());
  std::sort(Etat->Lecteurs.begin(), Etat->Lecteurs.end());
  // Emptying and refilling the combo would fire LecteurChange for intermediate indices. The
  // signals are blocked and the model is told its drive once, explicitly, after the list is
  // complete.
  const QSignalBlocker bloque(Lecteur);
  Lecteur->Vider();
  for (const std::string& l : Etat->Lecteurs) Lecteur->addItem(QString::fromStdString(l));
  // -1 leaves the combo without a choice when no fixed drive was found.
  Lecteur->setCurrentIndex(Etat->Lecteurs.empty() ? -1 : 0);
  Etat->ChangerLecteur(0);
  Actualiser();
}

void TRechercheFichiers::Actualiser() {
  SetCaption(QString::fromStdString(Etat->Legende));
  PanelTrouve->Caption = QString::fromStdString(Etat->Statut);
  PanelTrouve->update();
  Rechercher->SetEnabled(Etat->RechercherActif);
  Arreter->SetEnabled(Etat->ArreterActif);
  Annuler->SetEnabled(Etat->AnnulerActif);
  OuvrirFichier->SetEnabled(Etat->OuvrirActif);
  // The text is written only when it differs, because setEditText moves the cursor to the end and
  // would disturb someone typing. The blocker stops the write from coming back through
  // ComboRechChange, which calls this method again.
  if (ComboRech->currentText().toStdString() != Etat->TexteMotif) {
    const QSignalBlocker bloque(ComboRech);
    ComboRech->setEditText(QString::fromStdString(Etat->TexteMotif));
  }
  // One row more than the results, for the titles: no result still gives one row.
  ListeRecherche->SetRowCount(static_cast<int>(Etat->Lignes.size()) + 1);
  ListeRecherche->Invalidate();
}

void TRechercheFichiers::DessinerCellule(int colonne, int ligne, TListZoKDrawState, TRect& rect) {
  QPainter* p = ListeRecherche->Canevas();
  // Without a canvas there is nothing to paint on, and the column check protects the index into
  // rechTitres below.
  if (p == nullptr || colonne < 0 || colonne >= NombreColonnesRecherche) return;
  p->save();
  const bool titre = ligne == 0;
  // Selection is optional and counts results from 0, so list row 1 compares with selection 0.
  const bool choisie = !titre && Etat->Selection && *Etat->Selection == static_cast<std::size_t>(ligne - 1);
  p->setBrush(QColor(titre ? 0xE0E0E0 : choisie ? 0x3070C0 : 0xFFFFFF));
  p->setPen(choisie ? Qt::white : Qt::black);
  QFont police = p->font();
  police.setBold(titre);
  p->setFont(police);
  const auto col = static_cast<TColonneRecherche>(colonne);
  const QString texte = titre ? rechCle(rechTitres[colonne])
                              : QString::fromStdString(Etat->TexteCellule(static_cast<std::size_t>(ligne - 1), col));
  // Sizes are right-aligned so their digits line up; titles, including the one above the sizes,
  // keep the default alignment.
  const int format = DT_SINGLELINE | DT_NOPREFIX | (!titre && col == TColonneRecherche::Taille ? DT_RIGHT : 0);
  if (!titre && col == TColonneRecherche::Nom) {
    // The desktop's small icon of the file before its name.
    DessinerTexteCellule(*p, rect, 2, 2, QString(), format);
    // Lignes holds indices into Table in display order, so a list row reaches its record in two
    // steps.
    const TResultatRecherche& r = Etat->Table[Etat->Lignes[static_cast<std::size_t>(ligne - 1)]];
    const QString chemin = QString::fromStdString(r.Chemin());
    const QString extension = QFileInfo(chemin).suffix().toUpper();
    // The icon is asked from the desktop once for each extension and kept. The key is the
    // upper-cased last suffix, so "a.zok" and "B.ZOK" share an entry, as do files without a
    // suffix; the first file met decides the icon for its extension.
    auto icone = Icones.find(extension);
    if (icone == Icones.end()) icone = Icones.emplace(extension, QFileIconProvider().icon(QFileInfo(chemin))).first;
    // Centres the 16-pixel icon: for a cell from 40 to 60 it starts at 40 + (20 - 16) / 2 = 42.
    const int haut = rect.Top + (rect.Bottom - rect.Top - 16) / 2;
    icone->second.paint(p, QRect(rect.Left + 2, haut, 16, 16));
    TRect reste = rect;
    // 20 is the icon's 2-pixel inset, its 16 pixels and a 2-pixel gap.
    reste.Left += 20;
    DessinerTexteCelluleSansFond(*p, reste, 0, 2, texte, format);
  } else {
    DessinerTexteCellule(*p, rect, 2, 2, texte, format);
  }
  p->restore();
}

void TRechercheFichiers::hideEvent(QHideEvent* e) {
  // Closing can happen while Rechercher is still on the stack, through the events it lets in. The
  // flag makes that search end, so the click handler can return before the window is destroyed.
  Etat->Arret = true;
  TBVSkinFormArrondie::hideEvent(e);
}

void TRechercheFichiers::RechercherClick() {
  // The pattern is read again from the combo so that the search uses the text on display.
  // Rechercher returns when the search has ended or been stopped, and the last Actualiser shows
  // the final state.
  Etat->ChangerMotif(ComboRech->currentText().toStdString());
  Etat->Rechercher();
  Actualiser();
}

void TRechercheFichiers::ArreterClick() {
  // Normally runs nested inside RechercherClick, during the model's event processing; the outer
  // call refreshes the form again when it resumes.
  Etat->Arreter();
  Actualiser();
}

void TRechercheFichiers::ListeRechercheColumnClick(int colonne) {
  if (colonne < 0 || colonne >= NombreColonnesRecherche) return;
  Etat->TrierParColonne(static_cast<TColonneRecherche>(colonne));
  Actualiser();
}

void TRechercheFichiers::ListeRechercheClick(int ligne) {
  // A negative row means no selection; the cast to an unsigned index happens only for rows from 0
  // up.
  Etat->Selectionner(ligne >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(ligne)) : std::nullopt);
  Actualiser();
}

void TRechercheFichiers::ListeRechercheKeyDown(int touche) {
  if (touche != Qt::Key_Delete) return;
  (void)Etat->SupprimerSelection();  // a refusal or failure has been shown
  Actualiser();
}

void TRechercheFichiers::OuvrirFichierClick() {
  // The flag is tested here too because a double click arrives without passing through the button,
  // which may be disabled. A failed opening leaves the window open for another choice.
  if (!Etat->OuvrirActif || !Etat->OuvrirSelection()) return;
  ModalResult = 1;
  hide();
}

void TRechercheFichiers::LecteurChange() {
  // The index follows the order of Etat->Lecteurs, since DefinirLecteurs fills the combo from that
  // sorted list.
  Etat->ChangerLecteur(Lecteur->currentIndex());
  Actualiser();
}

void TRechercheFichiers::ComboRechChange() {
  Etat->ChangerMotif(ComboRech->currentText().toStdString());
  Actualiser();
}

}  // namespace brevanor
