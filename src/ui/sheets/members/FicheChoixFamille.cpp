/*
 * Opens a modal dialog from a list cell to choose families for resources: one column per family,
 * its sub-families below with a tick, and two buttons. EditerFamilleRessource is the entry point:
 * it decides whether the dialog may open, builds the model and runs the window. The window creates
 * its controls once, then Preparer takes the model, builds the columns and sizes and places
 * everything. Painting and clicks go through that shared model, which holds the ticks, and its
 * Valider is called when the user confirms. The cell position must be recorded before Preparer,
 * which places the window from it.
 */
#include "ui/sheets/members/FicheChoixFamille.h"

#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr TColor fcfFond = 6737097, fcfFixe = 14286846, fcfBordure = 11776947, fcfBlanc = 0xFFFFFF;
// Width in pixels of the tick strip at the left of a cell; the text starts after it, ticked or
// not, so names stay aligned.
constexpr int fcfCoche = 20;

QString fcfTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFicheChoixFamille::TFicheChoixFamille(QWidget* owner) : TBVSkinFormArrondie(owner) {}

// The builder is registered before the window is created, because FormCreate is reached through it
// and not through the constructor. The caller owns the result.
TFicheChoixFamille* TFicheChoixFamille::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheChoixFamille", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChoixFamille*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheChoixFamille>();
}

void TFicheChoixFamille::FormCreate() {
  setObjectName("FicheChoixFamille");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(438);
  SetClientHeight(257);
  CocheVerte = ImageParNom("CocheVerte");
  CocheGrise = ImageParNom("CocheGrise");
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  Corps->setGeometry(contentsRect());
  ListeFamille = new TBVSkinListe(Corps);
  ListeFamille->setObjectName("ListeFamille");
  ListeFamille->move(1, 0);
  ListeFamille->ListeInterne()->SetColor(fcfFond);
  ListeFamille->ListeInterne()->SetFixedColor(fcfFixe);
  ListeFamille->SetRayonCourbure(8);
  ListeFamille->SetCoinsArrondis(Coin(akBasDroit));
  ListeFamille->GetCouleurBordure().SetCouleur(true, fcfBordure);
  ListeFamille->LibelleExtraction.SetVisible(false);
  ListeFamille->LibelleSelection.SetVisible(false);
  ListeFamille->ListeInterne()->Editable = false;
  ListeFamille->SetRowCount(1);
  ListeFamille->SetFixedRows(1);
  ListeFamille->SetFixedCols(0);
  // Nothing is selectable or editable in the list, so a choice passes entirely through the left
  // button's release below.
  ListeFamille->SetZoKOptions(SansSelection);
  ListeFamille->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeFamilleMouseUp(x, y); });
  };
  const auto bouton = [this](const char* nom) {
    auto* b = new TBVbsSkinButton(Corps);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->resize(LargeurBouton, HauteurBouton);
    return b;
  };
  BtnValider = bouton("BtnValider");
  BtnAnnuler = bouton("BtnAnnuler");
  BtnValider->SetCaption(fcfTexte(TraduireOuCle("FicChoixFamilleValider")));
  BtnAnnuler->SetCaption(fcfTexte(TraduireOuCle("FicChoixFamilleAnnuler")));
  // The click handler also sets the window's own ModalResult, since confirming can still end as a
  // cancel when the model refuses.
  BtnValider->ModalResult = mrOk;
  BtnAnnuler->Cancel = true;
  BtnValider->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnValiderClick(); }); };
  // Cancelling hides the window without calling the model's Valider.
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = mrCancel;
    hide();
  };
}

// Keeps the cell's left and right edges in screen coordinates for Preparer. With no list the edges
// keep their previous values. The row comes before the column here, the reverse of
// RectangleCellule.
void TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(TZoKCustomList* liste, int ligne, int colonne) {
  if (liste == nullptr) return;
  const TRect r = liste->RectangleCellule(colonne, ligne);
  GaucheCellule = liste->mapToGlobal(QPoint(r.Left, r.Top)).x();
  DroiteCellule = liste->mapToGlobal(QPoint(r.Right, r.Top)).x();
}

// Returns false when no title exists for this display genre and these resources; the window must
// then not be run. The model already belongs to the window at that point, and the caller's pointer
// is empty.
bool TFicheChoixFamille::Preparer(std::unique_ptr<TModeleChoixFamille> modele, const std::string& libelleUnique,
                                  int largeurPrincipale, int hauteurPrincipale) {
  ModeleFenetre = std::move(modele);
  TModeleChoixFamille& m = *ModeleFenetre;
  const std::optional<std::string> titre = TitreChoixFamille(m.GenreAffichage, m.Ressources.size(), libelleUnique);
  if (!titre) return false;
  SetCaption(fcfTexte(*titre));
  TZoKStringList* interne = ListeFamille->ListeInterne();
  // Old columns go first, so that a second call would not add the new families after the previous
  // ones.
  ListeFamille->SupprimerColonnes();
  interne->SetDefaultRowHeight(HauteurLigne);
  interne->SetDefaultColWidth(LargeurColonne);
  const int f = m.NombreFamilles(), r = m.NombreMaxSousFamilles();
  for (int c = 0; c < f; ++c)
    ListeFamille->AjouterColonne(
        std::to_string(c + 1), LargeurColonne, {}, {},
        [this](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState, TRect& rect) { PeindreCellule(l, colonne, ligne, rect); },
        {}, [this](TZoKCustomList* l, int colonne, int, TListZoKDrawState, TRect& rect) { PeindreTitre(l, colonne, rect); });
  // Bars appear beyond 4 families or 12 sub-families: 5 families with 12 rows give a horizontal
  // bar, 4 with 13 a vertical one, 4 with 12 none.
  ListeFamille->SetScrollBars(f > 4 ? (r > 12 ? ssBoth : ssHorizontal) : (r > 12 ? ssVertical : ssNone));
  // Rows are filled before the geometry is computed, because the list's needed width and height
  // are read from it just after.
  InitialiserLignesFamilles();
  // A negative rank, meaning no displayed family among the columns, is brought back to the first
  // column.
  const TGeometrieChoixFamille g =
      GeometrieChoixFamille(f, r, LargeurColonne, HauteurLigne, ListeFamille->FixedRows(), ListeFamille->LargeurNecessaire(),
                            ListeFamille->HauteurNecessaire(), std::max(m.RangFamilleAffichee(), 0));
  ListeFamille->setGeometry(1, 0, g.LargeurListe, g.HauteurListe);
  if (f > 4) ListeFamille->SetColonneGauche(g.ColonneGauche);
  // QRect::bottom() is top + height - 1, so one is added to get the first free pixel. A list 200
  // high at y 0 gives 200: buttons start at 201 and end flush with the client area.
  const int basListe = ListeFamille->geometry().bottom() + 1;
  SetClientHeight(basListe + HauteurBouton + 1);
  SetClientWidth(ListeFamille->geometry().right() + 2);
  Corps->setGeometry(contentsRect());
  BtnValider->move(ClientWidth() - LargeurBouton, basListe + 1);
  BtnAnnuler->move(ClientWidth() - 2 * LargeurBouton, basListe + 1);
  // Comes last because width() and height() must already be the final ones.
  move(GaucheChoixFamille(GaucheCellule, DroiteCellule, largeurPrincipale, width()), HautChoixFamille(hauteurPrincipale, height()));
  return true;
}

// Run by Preparer and again after each click that changed something. Without a model the list gets
// no family rows. Confirm is made the default button again each time.
void TFicheChoixFamille::InitialiserLignesFamilles() {
  ListeFamille->InitialiserLignes(ModeleFenetre != nullptr ? ModeleFenetre->NombreMaxSousFamilles() : 0, 2, 0);
  BtnValider->SetDefault(true);
  ListeFamille->Invalidate();
}

// The displayed family's title gets a dark background and white text, provided the list has a
// colour set. The pen is put back at the end because the canvas is the list's own and serves other
// cells.
void TFicheChoixFamille::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste != nullptr ? liste->Canevas() : nullptr;
  if (p == nullptr || ModeleFenetre == nullptr) return;
  const QPen avant = p->pen();
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  if (colonne == ModeleFenetre->RangFamilleAffichee() && !jeu.EstVide()) {
    p->fillRect(VersQRect(rect), VersQColor(jeu.Foncee));
    p->setPen(VersQColor(fcfBlanc));
  }
  DessinerTexteCelluleSansFond(*p, rect, 2, 2, fcfTexte(ModeleFenetre->TitreColonne(colonne)), DT_CENTER);
  p->setPen(avant);
}

void TFicheChoixFamille::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste != nullptr ? liste->Canevas() : nullptr;
  if (p == nullptr || ModeleFenetre == nullptr) return;
  p->fillRect(VersQRect(rect), VersQColor(fcfBlanc));
  // Model rows start at 0 below the fixed rows: with one fixed row, list row 1 is model row 0.
  const int j = ligne - liste->FixedRows();
  const std::uint8_t coche = ModeleFenetre->Coche(colonne, j);
  // State 2 draws the green tick, 1 the grey one, any other none. An image that failed to load is
  // skipped and the text still shows. A 16-pixel image sits 2 pixels from the left edge, (20 - 16)
  // / 2.
  const QImage* image = coche == 2 ? &CocheVerte : coche == 1 ? &CocheGrise : nullptr;
  if (image != nullptr && !image->isNull())
    p->drawImage(rect.Left + (fcfCoche - image->width()) / 2, rect.Top + (rect.Hauteur() - image->height()) / 2, *image);
  TRect texte = rect;
  texte.Left += fcfCoche;
  DessinerTexteCelluleSansFond(*p, texte, 2, 2, fcfTexte(ModeleFenetre->TexteCellule(colonne, j)), 0);
}

void TFicheChoixFamille::ListeFamilleMouseUp(int x, int y) {
  if (ModeleFenetre == nullptr) return;
  TZoKStringList* l = ListeFamille->ListeInterne();
  const TListCoord c = ListeFamille->CelluleAuPoint(x, y, ListeFamille->CalculerInfosDessin());
  // Drops clicks outside the cells, on the title row, below the last row or right of the last
  // family, so the model receives indexes within the grid.
  if (c.X < 0 || c.Y < l->FixedRows() || c.Y >= l->RowCount() || c.X >= ModeleFenetre->NombreFamilles()) return;
  if (ModeleFenetre->Cliquer(c.X, c.Y - l->FixedRows())) InitialiserLignesFamilles();
}

void TFicheChoixFamille::BtnValiderClick() {
  // A refused change was shown and rolled back: the dialog closes as cancelled so that the
  // entry stops there.
  ModalResult = ModeleFenetre == nullptr || ModeleFenetre->Valider() ? mrOk : mrCancel;
  hide();
}

// Returns whether the caller's entry goes on. The touche argument is written once the dialog has
// run; on the earlier exits it keeps its value.
bool EditerFamilleRessource(const TEditionFamille& e, TZoKCustomList* liste, int colonne, int ligne,
                            TypeToucheDeValidation& touche) {
  if (e.Base == nullptr) return false;
  const std::uint8_t genre = GenreFamilleDeGenreAffichage(e.GenreAffichage);
  TContexteApplication* contexte = e.Base->Contexte();
  // Stays 0 when the base has no context or no table of displayed families; no relation is then
  // looked up and the model receives 0.
  std::uint32_t affichee = 0;
  if (contexte != nullptr)
    if (TFamillesParAffichage* t = FamillesParAffichage(*contexte, e.Base->GetNumero()))
      affichee = t->Famille(ContexteAffichageFamilles(*contexte), e.GenreAffichage);
  const bool relation = affichee != 0 && e.RessourceLigne != 0 && ChercherRelationFamille(e.Base, affichee, e.RessourceLigne) != 0;
  const TDebutEditionFamille debut =
      DebuterEditionFamille(e.LigneCreation, e.GenreAffichage, genre != 0 ? FamillesDeGenre(e.Base, genre).size() : 0, relation);
  // The message and the opening are separate decisions: a message may be followed by the dialog or
  // replace it.
  if (!debut.Message.empty()) (void)AfficherMessageDonnees(contexte, debut.Message, 0, 8);
  if (!debut.OuvrirDialogue) return false;
  std::unique_ptr<TFicheChoixFamille> f(TFicheChoixFamille::Creer());
  f->LaisserVisibleSiPossibleLaCellule(liste, ligne, colonne);
  QWidget* principale = liste != nullptr ? liste->window() : nullptr;
  auto modele = std::make_unique<TModeleChoixFamille>(e.Base, e.GenreAffichage, e.Ressources, affichee);
  if (!f->Preparer(std::move(modele), e.LibelleUnique, principale != nullptr ? principale->width() : 0,
                   principale != nullptr ? principale->height() : 0))
    return false;
  const bool valide = f->Executer() == mrOk;
  touche = tvRetour;
  // The outcome combines what was decided before opening, whether the dialog was confirmed, and
  // whether the row is the last one.
  return ContinuerApresChoixFamille(debut.Continuer, valide, e.DerniereLigne);
}

}  // namespace brevanor
