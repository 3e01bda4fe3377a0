/*
 * Builds and runs the modal window in which the AHE hours of one or more professors are listed,
 * entered and deleted. The model, a TEditeurHeuresAHE, holds the rows, totals and filter; the
 * window turns list events into model calls and reads the model back when painting. Model rows
 * count from 1, and 0 stands for no row or for the creation row. A finished cell entry, a deletion
 * or a filter click goes through Dimensionner, which reloads the row count and lays the window out
 * again.
 */
#include "ui/lists/FicheHeuresAHE.h"

#include <QApplication>
#include <QPainter>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheGlobale.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr int fhaMarge = 3;
constexpr int fhaFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// Blue sits in the high byte and red in the low one, so 0x0000FF is red and 0x800000 is navy.
constexpr TColor fhaMarine = 0x800000, fhaRouge = 0x0000FF, fhaVert = 0x00A000, fhaBlanc = 0xFFFFFF;
constexpr int fhaLargeurTotalSTS = 448, fhaLargeurTotal = 418, fhaLargeurDuree = 55;

QString fhaTexte(const std::string& t) { return QString::fromStdString(t); }

void fhaSignaler() {
  // Without an application, with one of another class, or with no global window open, the cast or
  // the test fails and the change is simply not signalled.
  if (auto* a = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante()))
    if (TFicheGlobale* g = a->FicheGlobale()) g->SignalerModification();
}

bool fhaGrandesPolices() {
  // EtatAffichages is consulted only once the kit has a context; without one the answer is the
  // small fonts.
  if (!ContexteKit()) return false;
  const IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}

std::string fhaDuree(TNetBase* base, TDuree d) {
  // Stays empty without a base or its context, so a total is then drawn as blank instead of
  // failing.
  std::string texte;
  if (base != nullptr && base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), d, texte);
  return texte;
}

// A text right-aligned 4 pixels from the right edge, after its mark: a white square of 20
// pixels, 5 pixels left of the text, inset 4 pixels, filled 1 pixel inside its border.
int fhaTotalMarque(QPainter& p, const TRect& r, int droite, const QString& texte, TColor couleur) {
  // With droite 448 and a text 40 pixels wide, the text runs from 404 to 444 and the mark from 379
  // to 399; the result, 373, is the right edge to pass for the next total on the left. Only the
  // top and bottom of r are used.
  const int largeur = p.fontMetrics().horizontalAdvance(texte);
  const TRect zone{droite - largeur - 4, r.Top, droite - 4, r.Bottom};
  DessinerTexteCelluleSansFond(p, zone, 0, 0, texte, fhaFormat | DT_RIGHT);
  const TRect marque{zone.Left - 5 - 20, r.Top + 4, zone.Left - 5, r.Bottom - 4};
  p.fillRect(VersQRect(marque), VersQColor(fhaBlanc));
  p.fillRect(VersQRect(TRect{marque.Left + 1, marque.Top + 1, marque.Right - 1, marque.Bottom - 1}),
             VersQColor(couleur));
  return marque.Left - 6;
}

}  // namespace

TFenetreHeuresAHE::TFenetreHeuresAHE(TNetBase* base, TypeListeEdition genre, TProfesseursAHE professeurs,
                                     bool consultation)
    : Fenetre(TFicheListeEdition::Creer()) {
  // The title is computed here because the professors are moved into the model just below and
  // can't be read afterwards.
  const std::string titre = TitreEditeurAHE(base, genre, professeurs);
  Modele = std::make_unique<TEditeurHeuresAHE>(base, genre, std::move(professeurs), consultation);
  // These hooks are how the model beeps and reports a change to the application's global window.
  Modele->Bip = [] { QApplication::beep(); };
  Modele->SignalerModification = &fhaSignaler;
  Fenetre->SetCaption(fhaTexte(titre));
  Preparer();
}

TFenetreHeuresAHE::~TFenetreHeuresAHE() = default;

int TFenetreHeuresAHE::RangeeDeLigne(std::uint32_t ligne) const {
  // Inverse of LigneDeRangee: with 2 fixed rows, model row 1 is grid row 2.
  return Liste()->FixedRows() + static_cast<int>(ligne) - 1;
}

std::uint32_t TFenetreHeuresAHE::LigneDeRangee(int rangee) const {
  // With 2 fixed rows, grid row 2 gives 1, while rows 1 and 0 give 0, the value callers take as
  // "not a data row". The test comes before the cast, as a negative number would become a huge
  // unsigned one.
  const int n = rangee - Liste()->FixedRows() + 1;
  return n > 0 ? static_cast<std::uint32_t>(n) : 0;
}

void TFenetreHeuresAHE::Preparer() {
  TBVSkinListe* l = Liste();
  l->ListeInterne()->LibelleCreationLong =
      fhaTexte(TraduireOuCle(Modele->GenreAHE() == 1 ? "FicLstEditionCreationAHEA" : "FicLstEditionCreationAHEE"));
  l->SupprimerColonnes();
  // The columns are added in the model's order, so the index c captured by the callbacks serves
  // both for Modele->Colonnes() and as the grid column in Editer. Reordering one side alone would
  // edit and paint the wrong field.
  const auto& colonnes = Modele->Colonnes();
  for (std::size_t c = 0; c < colonnes.size(); ++c) {
    TRappelEdition rappel;
    // The edit callback stays empty for the STS column, which only shows a mark, and for all
    // columns in consultation.
    if (!Modele->Consultation && colonnes[c].Colonne != TColonneAHE::STS)
      rappel = [this, c](TZoKCustomList* liste, int, int rangee, bool& continuer, TypeToucheDeValidation& touche) {
        ProtegerGestionnaire([&] { Editer(liste, c, rangee, continuer, touche); });
      };
    l->AjouterColonne(
        colonnes[c].Nom, colonnes[c].Largeur, colonnes[c].Titre != nullptr ? TraduireOuCle(colonnes[c].Titre) : "STS",
        rappel,
        [this, c](TZoKCustomList* liste, int, int rangee, TListZoKDrawState etat, TRect& r) {
          PeindreCellule(liste, c, rangee, etat, r);
        },
        [this, c](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) { PeindreCreation(liste, c, r); },
        [this, c](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(liste, c, r); });
  }
  l->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { SurSelection(); }); };
  l->SurSuppression = [this](QWidget*) { ProtegerGestionnaire([this] { SurSuppression(); }); };
  l->SurParseur = [this](QWidget*, const QString& texte) {
    return static_cast<int>(Modele->Rechercher(texte.toStdString()));
  };
  PreparerHaut();
  PreparerTotaux();
  Fenetre->BtnQuitter->hide();
  Fenetre->BtnValider->SetCaption(fhaTexte(TraduireOuCle("FicLstEditionQuitter")));
  Fenetre->ModalResult = 0;
  // Comes last because the width is computed from the columns added above, and the heights assume
  // both optional bands have been prepared.
  Dimensionner();
}

// Kind 5 of a base built from STSWEB: the filter check box, then the two marks and their texts.
void TFenetreHeuresAHE::PreparerHaut() {
  TBVSkinPanel* haut = Fenetre->PanelHaut;
  // No check box is created in this case, which is why CliquerFiltre tests CaseFiltre before using
  // it.
  if (!Modele->AvecFiltre()) {
    haut->hide();
    return;
  }
  CaseFiltre = new TBVSkinCheckBox(haut);
  CaseFiltre->setObjectName("CaseFiltreSTS");
  CaseFiltre->SetCaption(fhaTexte(TraduireOuCle("FicLstEditionCheckAHESCONETFiltre")));
  CaseFiltre->SetCoche(Modele->FiltreActif());
  // The box takes its final width here, before x is derived from it to place the legend.
  CaseFiltre->adjustSize();
  CaseFiltre->move(5, 0);
  CaseFiltre->setEnabled(!Modele->Consultation);
  CaseFiltre->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { CliquerFiltre(); }); };
  int x = CaseFiltre->x() + CaseFiltre->width() + 5;
  QFont police("Arial");
  police.setPixelSize(PoliceKit("Arial", 8).pixelSize());
  // Each legend entry is a coloured label without caption, then its text. If the check box ends at
  // 205, the first mark starts at 210 and its text at 231; a text 100 pixels wide puts the next
  // mark at 336.
  for (const auto& [couleur, cle] : {std::pair{fhaVert, "FicLstEditionAHECompatibleSCONET"},
                                     std::pair{fhaRouge, "FicLstEditionAHEIncompatibleSCONET"}}) {
    auto* marque = new TBVLabel(haut);
    marque->SetParentColor(false);
    marque->SetColor(couleur);
    marque->setGeometry(x, 6, 18, 8);
    x += 18 + 3;
    auto* texte = new TBVLabel(haut);
    texte->setFont(police);
    texte->SetCaption(fhaTexte(TraduireOuCle(cle)));
    texte->setGeometry(x, 3, texte->TailleNaturelle().width(), 14);
    x += texte->width() + 5;
  }
  haut->show();
}

void TFenetreHeuresAHE::PreparerTotaux() {
  TBVSkinListe* t = Totaux();
  if (!Modele->AvecTotaux()) {
    t->hide();
    return;
  }
  // The totals are a second list reduced to one row, with neither fixed rows nor selection; both
  // of its cells are drawn by PeindreTotal.
  t->SupprimerColonnes();
  t->SetZoKOptions(TZoKOptions(SansSelection));
  t->SetFixedRows(0);
  t->ListeInterne()->SetDefaultRowHeight(TEditeurListeEdition::HauteurLigne);
  // The label cell is 30 pixels wider when the filter exists, and it then also holds the two
  // marked subtotals.
  t->AjouterColonne("6", Modele->AvecFiltre() ? fhaLargeurTotalSTS : fhaLargeurTotal, {}, {},
                    [this](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) {
                      PeindreTotal(liste, false, r);
                    });
  t->AjouterColonne("7", fhaLargeurDuree, {}, {}, [this](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) {
    PeindreTotal(liste, true, r);
  });
  t->InitialiserLignes(1, 0, 0);
  t->show();
}

void TFenetreHeuresAHE::Dimensionner() {
  TBVSkinListe* l = Liste();
  // Consultation allows nothing; otherwise modification is allowed, and creation and deletion come
  // together when the model permits creation.
  l->SetZoKOptions(Modele->Consultation ? TZoKOptions{0}
                   : Modele->AvecCreation() ? TZoKOptions(AvecCreation | AvecSuppression | AvecModification)
                                            : TZoKOptions(AvecModification));
  // The fixed rows include the creation row when there is one: Editer recognises it as the last of
  // them. The current top row is passed back on the next line so that a refresh keeps the scroll
  // position.
  l->SetFixedRows(Modele->LignesFixes());
  l->InitialiserLignes(static_cast<int>(Modele->NombreLignes()), 0, l->GetLigneHaut());
  const int largeur = l->LargeurNecessaire();
  // An absent band counts as 0 pixels, so the bands below it move up and the window shrinks by the
  // same amount. The order from the top is filter, list, totals, buttons.
  const int haut = Modele->AvecFiltre() ? HauteurHaut : 0;
  const int hauteur = Modele->HauteurListe();
  const int totaux = Modele->AvecTotaux() ? TEditeurListeEdition::HauteurLigne + 3 : 0;
  const int boutons = TFicheListeEdition::HauteurBoutons;
  Fenetre->SetClientWidth(largeur);
  Fenetre->SetClientHeight(haut + hauteur + totaux + boutons);
  const QRect zone = Fenetre->contentsRect();
  Fenetre->PanelListeEdition->setGeometry(zone.left(), zone.top(), largeur, haut + hauteur + totaux + boutons);
  // From here on positions are relative to the panel just placed, hence the origin at 0 and not at
  // zone.
  Fenetre->PanelHaut->setGeometry(0, 0, largeur, haut);
  l->setGeometry(0, haut, largeur, hauteur);
  Totaux()->setGeometry(0, haut + hauteur, largeur, totaux);
  Fenetre->PanelBoutons->setGeometry(0, haut + hauteur + totaux, largeur, boutons);
  Fenetre->BtnValider->setGeometry(largeur - TFicheListeEdition::LargeurBouton - 4,
                                   (boutons - TFicheListeEdition::HauteurBouton) / 2, TFicheListeEdition::LargeurBouton,
                                   TFicheListeEdition::HauteurBouton);
  l->Invalidate();
  Totaux()->Invalidate();
}

void TFenetreHeuresAHE::CliquerFiltre() {
  // The model decides the filter's state and the box is set again from it, so the two can't
  // disagree. The selection is dropped because row numbers may designate other rows once the
  // filter changes.
  Modele->BasculerFiltre();
  if (CaseFiltre != nullptr) CaseFiltre->SetCoche(Modele->FiltreActif());
  Liste()->ViderSelection();
  Dimensionner();
}

// ---- Handlers

void TFenetreHeuresAHE::SurSelection() {
  // The model follows the first selected row, or 0 when nothing is selected; it is told before the
  // totals are repainted, since they are read from it.
  Modele->Selectionner(Liste()->NombreLignesSelectionnees() > 0 ? Liste()->LigneSelectionnee(1) : 0);
  Totaux()->Invalidate();
}

void TFenetreHeuresAHE::SurSuppression() {
  if (Liste()->NombreLignesSelectionnees() == 0) return;
  // Read before the deletion, as the number is needed afterwards to choose the next row.
  const std::uint32_t ligne = Liste()->LigneSelectionnee(1);
  const bool fait = Modele->Supprimer(ligne);
  // Done even when the deletion did not take place, so the list matches the model in both cases.
  Dimensionner();
  if (!fait) return;
  Liste()->ViderSelection();
  // The selection stays at the same position, or moves to the new last row: deleting row 2 of 5
  // selects the new row 2, deleting row 5 of 5 selects row 4. An emptied list selects nothing.
  if (const std::uint32_t n = Modele->NombreLignes(); n > 0)
    Liste()->SelectionnerLigne(static_cast<int>(std::min(ligne, n)));
  // Called directly so that the model also learns of an empty selection, as row 0.
  SurSelection();
}

void TFenetreHeuresAHE::Editer(TZoKCustomList* liste, std::size_t c, int rangee, bool& continuer,
                               TypeToucheDeValidation& touche) {
  const TColonneAHE colonne = Modele->Colonnes()[c].Colonne;
  // The creation row is the last fixed row: with 2 fixed rows it is grid row 1, and grid row 2 is
  // model row 1. Row 0 tells the model that the entry concerns the row being created.
  const bool creation = Modele->AvecCreation() && rangee == liste->FixedRows() - 1;
  const std::uint32_t ligne = creation ? 0 : LigneDeRangee(rangee);
  // Default for the paths that return early: the list does not go on to another cell.
  continuer = false;
  if (colonne == TColonneAHE::Heures) {
    // Hours have their own duration entry, starting from 0 on the creation row. Cancelling it
    // gives up the creation in progress, and both outcomes end in a new layout because the number
    // of rows may have changed.
    TDuree valeur = creation ? TDuree(0) : Modele->DureeDepart(ligne);
    if (SaisirDureeTDuree(liste, liste->RectangleDeCellule(static_cast<int>(c), rangee), true, !OptionSaisieGlobale(),
                          0, TEditeurHeuresAHE::DureeMinimum(), TEditeurHeuresAHE::DureeMaximum(), valeur))
      (void)Modele->ValiderHeures(ligne, valeur);
    else
      Modele->AbandonnerCreation();
    Dimensionner();
    return;
  }
  const TEditionListe e = Modele->OuvrirEdition(colonne, ligne);
  if (!e.Ouverte) {
    // The code is not entered on the creation row: the list goes on to the short label.
    continuer = creation && colonne == TColonneAHE::Code;
    return;
  }
  QString texte = fhaTexte(e.Texte);
  // The model's maximum limits the entry. The key that ended it comes back through touche, which
  // the list receives in turn.
  const bool valide = EditerCelluleTexte(liste, 0, static_cast<int>(c), rangee, static_cast<int>(e.Maximum), true,
                                         false, ToucheRetour, touche, texte);
  // The model is called after a cancelled entry too, with the last argument true, so it can settle
  // its own state; its answer decides whether editing moves to the next cell.
  continuer = Modele->ValiderEdition(colonne, ligne, texte.trimmed().toStdString(), !valide) ==
              TSuiteEditionListe::CelluleSuivante;
  Dimensionner();
}

// ---- Painting

void TFenetreHeuresAHE::PeindreCellule(TZoKCustomList* liste, std::size_t c, int rangee, TListZoKDrawState etat,
                                       TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::uint32_t ligne = LigneDeRangee(rangee);
  // Leaves out fixed rows, which convert to 0, and rows beyond the model's count, which may still
  // be painted before the list is reloaded.
  if (p == nullptr || ligne == 0 || ligne > Modele->NombreLignes()) return;
  const TColonneAHE colonne = Modele->Colonnes()[c].Colonne;
  const bool choisie = (etat & gdSelected) != 0;
  if (colonne == TColonneAHE::STS) {
    // The square is inset 4 pixels at the sides and 6 above and below, so a cell of 30 by 20 shows
    // a mark of 22 by 8.
    const TRect carre{rect.Left + 4, rect.Top + 6, rect.Right - 4, rect.Bottom - 6};
    p->fillRect(VersQRect(carre), VersQColor(Modele->DepuisGEP(ligne) ? fhaVert : fhaRouge));
    return;
  }
  // Skipped on a selected row, where this fill would cover the selection colour.
  if (!choisie && Modele->DepuisGEP(ligne)) p->fillRect(VersQRect(rect), VersQColor(liste->CouleurFond()));
  // The canvas belongs to the list, so the font and pen changed here are restored before the next
  // cell is drawn.
  p->save();
  QFont f = p->font();
  f.setBold(Modele->EstTenue(ligne));
  p->setFont(f);
  // Selection wins over red, and red over the normal text colour, to keep the text readable on the
  // highlight.
  p->setPen(VersQColor(choisie ? clHighlightText : Modele->EstRouge(ligne) ? fhaRouge : clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, fhaMarge, 0, fhaTexte(Modele->Texte(colonne, ligne)),
                               fhaFormat | (colonne == TColonneAHE::Heures ? DT_RIGHT : 0));
  p->restore();
}

void TFenetreHeuresAHE::PeindreCreation(TZoKCustomList* liste, std::size_t c, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  const TColonneAHE colonne = Modele->Colonnes()[c].Colonne;
  std::string texte;
  bool gras = false;
  // During a creation the labels already typed are shown from the model's buffer, in normal
  // weight. Otherwise the label column alone carries the bold invitation to create, and the other
  // columns stay empty.
  if (Modele->CreationEnCours()) {
    if (colonne == TColonneAHE::Libelle) texte = LireTexteCourt(&Modele->TamponCreation().Libelle);
    if (colonne == TColonneAHE::LibelleLong) texte = LireTexteCourt(&Modele->TamponCreation().LibelleLong);
  } else if (colonne == TColonneAHE::Libelle) {
    texte = TraduireOuCle("WinConstNouveau");
    gras = true;
  }
  if (texte.empty()) return;
  p->save();
  QFont f = p->font();
  f.setBold(gras);
  f.setPixelSize(PoliceKit(f.family(), fhaGrandesPolices() ? 8 : 7).pixelSize());
  p->setFont(f);
  p->setPen(VersQColor(fhaMarine));
  DessinerTexteCelluleSansFond(*p, rect, fhaMarge, 0, fhaTexte(texte), fhaFormat);
  p->restore();
}

void TFenetreHeuresAHE::PeindreTitre(TZoKCustomList* liste, std::size_t c, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  const char* cle = Modele->Colonnes()[c].Titre;
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(Qt::black);
  // A column without a title key shows "STS", the same fallback as in Preparer.
  DessinerTexteCelluleSansFond(*p, rect, fhaMarge, 0, fhaTexte(cle != nullptr ? TraduireOuCle(cle) : "STS"),
                               fhaFormat | DT_CENTER);
  p->restore();
}

void TFenetreHeuresAHE::PeindreTotal(TZoKCustomList* liste, bool duree, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  // Navy replaces the skin's dark shade when the list has no colour set; the text is white in both
  // cases.
  p->fillRect(VersQRect(rect), VersQColor(jeu.EstVide() ? fhaMarine : jeu.Foncee));
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(VersQColor(fhaBlanc));
  TNetBase* base = Modele->Base;
  if (duree) {
    DessinerTexteCelluleSansFond(*p, rect, fhaMarge, 0, fhaTexte(fhaDuree(base, Modele->TotalGenre())),
                                 fhaFormat | DT_RIGHT);
  } else {
    DessinerTexteCelluleSansFond(
        *p, rect, fhaMarge, 0,
        fhaTexte(TraduireOuCle(Modele->GenreAHE() == 1 ? "FicLstEditionTotalAHE_A" : "FicLstEditionTotalAHE_E")),
        fhaFormat);
    if (Modele->AvecFiltre()) {
      // The red subtotal is placed first, against the right edge, and returns where the green one
      // must end. Swapping the calls would swap their places.
      const int droite = fhaTotalMarque(*p, rect, rect.Right, fhaTexte(fhaDuree(base, Modele->TotalLocal())), fhaRouge);
      (void)fhaTotalMarque(*p, rect, droite, fhaTexte(fhaDuree(base, Modele->TotalGEP())), fhaVert);
    }
  }
  p->restore();
}

// ---- Entry routines

namespace {

bool fhaEditer(TNetBase* base, TypeListeEdition genre, bool modeProfesseur, TContexteModificationsListes* k) {
  // The selected professors are used only in professor mode with a context; without a context the
  // current professor is taken, even in that mode.
  TProfesseursAHE professeurs =
      modeProfesseur && k != nullptr ? ProfesseursSelectionnesAHE(*k) : ProfesseurCourantAHE(base);
  // Set before the window is built, since the title and the model both take it from this object.
  professeurs.ModeProfesseur = modeProfesseur;
  TFenetreHeuresAHE f(base, genre, std::move(professeurs), DialogueEnConsultation(base));
  if (k != nullptr) f.Editeur().AfficherConfirmations = k->AfficherConfirmations;
  f.Fiche().move(100, 100);
  const int modal = f.Fiche().Executer();
  // The caller's list is refreshed whatever the modal result, as changes reach the model during
  // the run and not when the window closes.
  if (modeProfesseur && k != nullptr) k->Servir().ActualiserListe(0);
  return modal == 1;
}

}  // namespace

// affichages may be null here and in EditerAHEGenreA: the current professor is then edited and no
// list is refreshed.
bool EditerAHEGenreE(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages) {
  return fhaEditer(base, TypeListeEdition::AHEGenreE, modeProfesseur, affichages);
}

bool EditerAHEGenreA(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages) {
  return fhaEditer(base, TypeListeEdition::AHEGenreA, modeProfesseur, affichages);
}

}  // namespace brevanor
