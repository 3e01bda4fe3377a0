/*
 * Shows the groups, and their components on demand, in a grid whose rows stand for positions in
 * the list context's contents, and paints and searches those rows. Remplir fills the contents from
 * the flags and the sort setting, then CompterLignes gives the grid its row count. From there a
 * grid row goes to a position, then to an element, then to the cell value that the painters draw.
 * Contents, sort setting and deploy toggle live in the context, not in the window.
 * ContextePeintres and Edition must be set before EnregistrerColonnes, which copies them.
 */
#include "ui/resources/FicheListeGroupes.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "kernel/Traduire.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

namespace {

// The low byte is red and the high byte is blue, so 0x0000FF is red here and not blue.
constexpr TColor flgRouge = 0x0000FF, flgFuchsia = 0xFF00FF, flgCitron = 0x00FF00;
// Compared as a raw value with what CouleurParties returns, so it has to match the stored
// partition colour exactly.
constexpr std::uint32_t flgCouleurSecondePartition = 0xFFFF80;

int flgFormat(std::uint16_t alignement) {
  return alignement == AlignementCentre ? DT_CENTER : alignement == AlignementDroite ? DT_RIGHT : 0;
}

// The common look of a group cell.
void flgDessinerCellule(TZoKCustomList* liste, const TContenuListeGroupes& contenu, std::uint32_t element,
                        const TValeurCelluleGroupe& v, TListZoKDrawState etat, TRect& rect) {
  const TGenreListeGroupes& g = contenu.Genre;
  // A selected cell is left out so that the skin's background does not hide the selection.
  if (!g.Servir().ConsultationSeule() && (etat & gdSelected) == 0 &&
      (v.NonModifiable || (g.Drapeaux & RG_Marques) != 0 || !g.DansPeriode(element)))
    FondSkinCellule(liste, etat);
  DessinerTexteCellule(*liste->Canevas(), rect, 3, 2, QString::fromStdString(v.Texte), flgFormat(v.Alignement));
}

}  // namespace

void InscrireConversionsListeGroupes(TNetBase* base) {
  TypeInfosListe& groupes = SelectionsParGenre()[genreaffichage::Groupes];
  // Both conversions keep the base as a plain pointer, so it must stay alive as long as they are
  // registered. A second call replaces them, and the last base given is then the one that answers.
  groupes.ElementDeRessource = [base](std::int32_t groupe, std::uint8_t genre, std::uint32_t ressource,
                                      std::uint32_t& element, std::uint8_t genreRessource) {
    return ElementDeRessourceGroupes(base, static_cast<std::uint32_t>(groupe), genre, ressource, genreRessource, element);
  };
  groupes.RessourceDElement = [base](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                     std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
    return RessourceDElementGroupes(base, element, numero, genre, secondNumero, secondGenre);
  };
}

std::uint32_t TPeintresColonnesGroupesBase::CouleurParties(std::uint32_t partie) {
  return CouleurPartitionDeLaPartie(Base, partie);
}

TPeintreCellule PeintreColonneGroupe(const TCustomFicheListeGroupes& fiche, std::int32_t colonne,
                                     IPeintresColonnesGroupes* services) {
  // The painter keeps the window's address and the services pointer as they are now. It must not
  // be called once the window is gone, and a services pointer changed later does not reach a
  // painter already made.
  const TCustomFicheListeGroupes* f = &fiche;
  return [f, colonne, services](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr) return;
    const std::uint32_t element = f->ElementDeLigne(rang);
    // Fixed rows and rows past the contents give element 0 and are left unpainted.
    if (element == 0) return;
    const TContenuListeGroupes& contenu = f->Contenu();
    const TLigneValeurGroupe ligne = contenu.Genre.LigneValeur(element);
    // Built for each cell on the row's own base, and used only when no services were given. The
    // reference s may point to this local, so it must not be kept after the call.
    TPeintresColonnesGroupesBase deLaBase(ligne.Base);
    IPeintresColonnesGroupes& s = services != nullptr ? *services : deLaBase;
    const TValeurCelluleGroupe v = ValeurColonneLigneGroupe(ligne, colonne);
    QPainter& p = *liste->Canevas();
    const QFont police = p.font();
    const QPen crayon = p.pen();
    // The contract test compares displayed text with the translated key, so the column value and
    // this line must keep using the same key. A selected cell keeps its pen, whatever the group's
    // state.
    const bool rouge =
        (etat & gdSelected) == 0 &&
        ((colonne == ColGroupeNom && ligne.Genre == LigneGroupe &&
          TRelationGroupeComposante::NombreComposantesGroupe(ligne.Base, ligne.Groupe) == 0) ||
         (colonne == ColGroupeContrat && v.Texte == TraduireOuCle("WinAffGroupeContratIncorrect")));
    if (rouge) p.setPen(VersQColor(flgRouge));
    flgDessinerCellule(liste, contenu, element, v, etat, rect);
    if (colonne == ColGroupeNom && ligne.Genre == LigneComposantePartie) {
      // A partition colour of 0xFFFF80 gives a fuchsia square. Any other value gives a lime one,
      // including the 0 returned for a part that does not exist.
      const TColor couleur = s.CouleurParties(ligne.Partie) == flgCouleurSecondePartition ? flgFuchsia : flgCitron;
      p.fillRect(rect.Left + 10, rect.Top + 5, 5, 7, VersQColor(couleur));
    }
    // The image is centred in the cell: 16 pixels wide in a cell of 30, it starts 7 pixels from
    // the left. An image that cannot be found is skipped.
    if (colonne == ColGroupePublicationImp && v.Cle == 0) {
      const QImage image = ImageParNom("ImprimanteRouge");
      if (!image.isNull())
        p.drawImage(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2,
                    image);
    }
    // The canvas painter is shared with the cells drawn next, so the red pen must not remain on
    // it.
    p.setFont(police);
    p.setPen(crayon);
  };
}

// ---- The window

TCustomFicheListeGroupes::TCustomFicheListeGroupes(TContexteListeGroupes& contexte, QWidget* parent)
    : TCustomFicheListe(parent), Contexte(contexte), Controle(new TBVSkinListe(this)) {
  Controle->SetZoKOptions(AvecMultiSelec);
  Controle->SetFixedCols(0);
  Controle->SetFixedRows(1);
  // Only the title row exists until CompterLignes adds the rows of the contents.
  Controle->SetRowCount(1);
  Controle->SurParseur = [this](QWidget*, const QString& texte) { return RechercherTexte(texte); };
  // Tells the grid where to go after a validated entry. The creation row keeps the default answer;
  // elsewhere the offset stays in the same column and moves down to the next empty cell. Grid
  // columns count from 0 and displayed columns from 1, hence c.X + 1: grid column 2 is displayed
  // column 3.
  Controle->SurContinuerEdition = [this](QWidget*, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    const TZoKStringList& l = *Controle->ListeInterne();
    if (EstLigneCreation(l, c.Y)) {
      TZoKCustomList::ReponseParDefaut(c, t, o);
      return;
    }
    o = {0, EcartProchaineCelluleVideGroupes(Contenu(), Controle->GetNomColonneAffichee(c.X + 1),
                                             PositionDeLigneGrille(l, c.Y))};
  };
  // Here the column already counts from 1, so it is used without the + 1 needed for grid columns.
  Controle->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string& nom, int&) {
    nom = Controle->GetNomColonneAffichee(colonne);
    return QString::fromStdString(TexteBulle(colonne, static_cast<std::uint32_t>(ligne)));
  };
  // The selections table belongs to the kit context, so nothing is registered without one. Each
  // window built registers again, with its own base.
  if (ContexteKit() != nullptr) InscrireConversionsListeGroupes(Contenu().Genre.GetBase());
}

std::string TCustomFicheListeGroupes::TexteBulle(int colonne, std::uint32_t position) const {
  const std::string nom = Controle->GetNomColonneAffichee(colonne);
  TLigneCatalogueColonne ligne;
  // A hint needs the painters' context and a column that its catalogue knows in the current
  // display mode; otherwise the text is empty.
  if (ContextePeintres == nullptr ||
      !TrouverColonne(ContextePeintres->Catalogue(), ContextePeintres->ModeAffichageCourant(), ListeGroupes, nom, ligne))
    return {};
  return TexteBulleCelluleGroupe(Contenu(), nom, position);
}

void TCustomFicheListeGroupes::Placer(const TInfosDisposition&, TRect& rectangle) {
  Controle->setGeometry(VersQRect(rectangle));
}

void TCustomFicheListeGroupes::EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes,
                                                   std::function<TRappelEdition(std::int32_t)> edition) {
  TEnregistrementColonnesFicheListe e;
  e.Identifiants = ColonnesGroupes;
  e.PeintreCellule = [this](std::int32_t c) { return PeintreColonneGroupe(*this, c, ServicesPeintres); };
  // Handlers passed in win over the Edition member. The member is copied, so setting it after this
  // call changes nothing for the columns already registered.
  e.Edition = edition ? std::move(edition) : Edition;
  // Copied for the title painter, which therefore keeps the context known at registration, while
  // TexteBulle reads the member afresh at each call.
  IContextePeintresListes* titres = ContextePeintres;
  e.PeintreTitre = [titres](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    if (titres != nullptr) DessinerTitreColonneGroupes(*titres, liste, colonne, rang, rect);
  };
  EnregistrerColonnesFicheListe(*Controle, colonnes, e);
  CompterLignes();
}

void TCustomFicheListeGroupes::CompterLignes() {
  // With one fixed row and 12 lines of contents the grid gets 13 rows.
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Contenu().Contenu.NombreLignes()));
  Controle->Invalidate();
}

void TCustomFicheListeGroupes::Remplir(std::uint16_t drapeaux) {
  // Kept so that Deployer can fill again with the same flags.
  Drapeaux = drapeaux;
  // A sort setting of 0 means none chosen: the name column is used for this fill and the setting
  // itself stays 0.
  const std::uint8_t critere = Contexte.Reglages.CritereTriGroupes != 0 ? Contexte.Reglages.CritereTriGroupes
                                                                         : ColonneTriNomGroupes;
  Contenu().Genre.Deployee = Contexte.ListeGroupesDeployee;
  RemplirListeGroupes(Contenu(), critere, drapeaux, Contenu().Genre.Servir().ConsultationSeule());
  CompterLignes();
}

void TCustomFicheListeGroupes::ChangerCritereTri(std::uint8_t colonne) {
  Contexte.Reglages.CritereTriGroupes = colonne;
  Contexte.ChangerCritereTriGroupes(colonne);
  Controle->Invalidate();
}

void TCustomFicheListeGroupes::Deployer(bool deployee) {
  Contexte.ListeGroupesDeployee = deployee;
  TypeTableauIndices selection;
  // The selection is carried over as elements, not rows, because showing or hiding components
  // shifts the rows below them. It must be read before Remplir and applied after it.
  selection.Initialiser();
  LireSelection(selection);
  Remplir(Drapeaux);
  AppliquerSelection(selection);
}

std::uint32_t TCustomFicheListeGroupes::ElementDeLigne(int ligne) const {
  return ElementALaPositionGroupes(Contenu(), PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

int TCustomFicheListeGroupes::LigneDElement(std::uint32_t element) const {
  return LigneGrilleDePosition(*Controle->ListeInterne(), Contenu().Contenu.PositionDeRessource(element));
}

TValeurCelluleGroupe TCustomFicheListeGroupes::ValeurCellule(int colonne, int ligne) const {
  const std::int32_t numero = NumeroColonneGroupe(Controle->GetNomColonneAffichee(colonne + 1));
  // A displayed column that is no group column has a negative number and gives an empty value, not
  // an error.
  if (numero < 0) {
    TValeurCelluleGroupe v;
    v.Vide = true;
    return v;
  }
  return ValeurColonneLigneGroupesAPosition(Contenu(), PositionDeLigneGrille(*Controle->ListeInterne(), ligne), numero);
}

void TCustomFicheListeGroupes::LireSelection(TypeTableauIndices& elements) {
  // Selected rows count from 1. Their positions are collected first, then turned into elements in
  // one call that also learns whether multiple selection is on.
  std::vector<std::uint32_t> positions;
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i)
    positions.push_back(PositionSelectionnee(*Controle->ListeInterne(), i));
  elements.Liberer();
  for (std::uint32_t e : ElementsSelectionnesGroupes(Contenu(), positions, (Controle->ZoKOptions() & AvecMultiSelec) != 0))
    elements.Ajouter(e);
}

void TCustomFicheListeGroupes::AppliquerSelection(const TypeTableauIndices& elements) {
  Controle->ViderSelection();
  const std::span<const std::uint32_t> n(elements.Elements(), elements.Nombre());
  for (const std::uint32_t position : PositionsElementsGroupes(Contenu(), n))
    SelectionnerPosition(*Controle->ListeInterne(), position);
  Controle->Invalidate();
}

bool TCustomFicheListeGroupes::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                 std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  return RessourceDeLigneGroupe(Contenu(), element, numero, genre, secondNumero, secondGenre);
}

void TCustomFicheListeGroupes::Actualiser(std::uint8_t) {
  // Works on the contents already there: no new fill, no new sort, and the option is ignored. The
  // row count follows because cleaning can remove lines.
  NettoyerContenuGroupes(Contenu());
  CompterLignes();
}

TComptesListeGroupes TCustomFicheListeGroupes::Compter() {
  return CompteursGroupes(Contenu(), static_cast<std::uint32_t>(Controle->NombreLignesSelectionnees()));
}

int TCustomFicheListeGroupes::ElementsAffiches(TypeTableauIndices& elements) {
  // The base class runs first and the groups go after whatever it leaves in the array, so the
  // count returned covers the whole array.
  TCustomFicheListe::ElementsAffiches(elements);
  for (const std::uint32_t g : GroupesAffiches(Contenu())) elements.AjouterALaFin(g);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeGroupes::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t g : TousLesGroupes(Contenu())) elements.AjouterALaFin(g);
  return static_cast<int>(elements.Nombre());
}

int TCustomFicheListeGroupes::RechercherTexte(const QString& texte) {
  return static_cast<int>(PositionTexteListeGroupes(Contenu(), texte.toStdString()));
}

TFicheListeGroupes::TFicheListeGroupes(TContexteListeGroupes& contexte, QWidget* parent)
    : TCustomFicheListeGroupes(contexte, parent) {}

}  // namespace brevanor
