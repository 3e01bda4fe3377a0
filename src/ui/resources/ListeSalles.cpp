/*
 * Shows rooms and room groups in a list, edits their cells in place and links the list's selection
 * to the other displays. Lignes holds the rows, and painting, editing and selecting translate a
 * grid row into a position in it through the number of fixed rows. Whenever the content changes,
 * AjusterLignes has to run so that the grid's row count follows. Edits pass through Edition, which
 * points at the form's own content and services. Those services reach selections and refreshes
 * through the kit context, and do nothing there without one.
 */
#include "ui/resources/ListeSalles.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>

#include "kernel/Traduire.h"
#include "model/people/Salles.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"

namespace brevanor {

namespace {

// Both tables are indexed by column number, and entry 0 is never used because registration starts
// at 1. A new column needs its entry at the same place in each; one left out at the end would give
// a width of 0 and a null hint.
constexpr std::array<int, NombreColonnesSalles> flsLargeurs{0, 92, 92, 42, 42, 42, 42, 42};
constexpr std::array<const char*, NombreColonnesSalles> flsBulles{
    "", "FicListeSalleHintNom", "FicListeSalleHintSite", "FicListeSalleHintCapacite", "FicListeSalleHintNbSalles",
    "FicListeSalleHintOccupation", "FicListeSalleHintInfos", "FicListeRessourceHintPublicationImp"};

}  // namespace

TPeintreCellule PeintreCelluleSalle(TContenuListeSalles& contenu, std::int32_t colonne) {
  // The closure keeps this pointer, so the content must outlive the columns painted with it.
  TContenuListeSalles* c = &contenu;
  return [c, colonne](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr || rang < liste->FixedRows()) return;
    // Positions start at 1 below the fixed rows: with two of them, grid row 2 is position 1 and
    // grid row 6 is position 5.
    const TypeLigneListe* ligne = c->Contenu.LigneALaPosition(static_cast<std::uint32_t>(rang - liste->FixedRows() + 1));
    if (ligne == nullptr) return;
    // Drawing moves the genre to the row's room, so it is done between Verrouiller and
    // Deverrouiller; each way out from here on has to unlock.
    c->Genre.Verrouiller();
    if (!c->Genre.Positionner(ligne->Numero)) {
      c->Genre.Deverrouiller();
      return;
    }
    TLigneColonnesSalles l = c->Genre.LigneColonnes(*ligne);
    QPainter& p = *liste->Canevas();
    // The canvas serves the other cells too, so the font is kept and put back at the end;
    // otherwise a group's bold would spread to the cells drawn next.
    const QFont police = p.font();
    if (colonne == ColSallePublicationImp) {
      // This column goes through neither the skin nor the text drawing, so it fills its own
      // background, except in a selected cell.
      if ((etat & gdSelected) == 0) p.fillRect(VersQRect(rect), VersQColor(liste->Color()));
      if (l.Servir().MarquePublication(l.Salle)) {
        const QImage image = ImageParNom("ImprimanteRouge");
        p.drawImage(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2,
                    image);
      }
    } else {
      if (colonne == ColSalleNom) {
        QFont f = police;
        // The two marks are tested separately, so a row that carries both is bold and italic.
        f.setBold((l.GenreLigne & LigneSalleGroupe) != 0);
        f.setItalic((l.GenreLigne & LigneSalleMembre) != 0);
        p.setFont(f);
      }
      if (ColonneSalleNonModifiable(l, colonne)) FondSkinCellule(liste, etat);
      DessinerTexteColonne(liste, rect, TexteCelluleColonneSalle(l, colonne),
                           DescriptionColonne(DescriptionsColonnesSalles, colonne).Alignement);
    }
    p.setFont(police);
    c->Genre.Deverrouiller();
  };
}

void InscrireConversionsListeSalles(TNetBase* base) {
  TypeInfosListe& salles = SelectionsParGenre()[EntreeSelectionsSalles];
  // Adapts the model function to the entry's signature by dropping the first argument, which rooms
  // do not need.
  salles.ElementDeRessource = [](std::int32_t, std::uint8_t genreAffiche, std::uint32_t ressource, std::uint32_t& element,
                                 std::uint8_t genre) { return RessourceVersElementSalle(genreAffiche, ressource, element, genre); };
  // The base pointer is captured, so the entry has to be registered again when another base takes
  // over.
  salles.RessourceDElement = [base](std::uint32_t element, std::uint32_t& affichee, std::uint8_t& genreAffiche,
                                    std::uint32_t& ressource, std::uint8_t& genre) {
    return ElementVersRessourceSalle(base, element, affichee, genreAffiche, ressource, genre);
  };
}

TCustomFicheListeSalles::TCustomFicheListeSalles(TNetBase* base, ISourcesListeSalles* sources, QWidget* parent)
    : TCustomFicheListe(parent), Lignes(std::make_unique<TContenuListeSalles>(base, sources)), ServicesKit(base) {
  // Edition borrows the content and the services from this form and is usable only as long as the
  // form lives.
  Edition.Base = base;
  Edition.Contenu = Lignes.get();
  Edition.Services = &ServicesKit;
  if (ContexteKit() != nullptr) InscrireConversionsListeSalles(base);
}

TRappelEdition TCustomFicheListeSalles::EditeurColonne(std::int32_t colonne) {
  // The callback captures the form and must not outlive it. colonne is the room column it was made
  // for, while c is the grid column where the editor opens.
  return [this, colonne](TZoKCustomList* liste, int c, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
    continuer = false;
    TNetBase* base = Edition.Base;
    const std::uint32_t salle = SalleDeLigne(ligne);
    const TypeLigneListe* rang = Lignes->Contenu.LigneDeRessource(salle);
    // A row without a room is accepted only in the name column of the creation row; elsewhere
    // there is nothing to change.
    if (liste == nullptr || (salle == 0 && (colonne != ColSalleNom || !LigneCreation(ligne)))) return;
    if (salle != 0 && rang != nullptr) {
      TLigneColonnesSalles l = Lignes->Genre.LigneColonnes(*rang);
      // The site column is let through even when it is not modifiable; ChoisirSiteSalle is told
      // instead whether the row is a group member.
      if (colonne != ColSalleSite && ColonneSalleNonModifiable(l, colonne)) return;
    }
    // ancienVide records whether the cell was empty and must be set before the order overwrites
    // the value.
    bool fait = false, ancienVide = false;
    QString texte;
    switch (colonne) {
      case ColSalleSite:
        fait = ChoisirSiteSalle(Edition, salle, rang != nullptr && (rang->GenreLigne & LigneSalleMembre) != 0);
        break;
      case ColSalleNom:
        // The creation row has no name to read, so its editor opens empty.
        if (salle != 0) texte = QString::fromStdString(TAccesSalles::GetNom(base, salle));
        if (EditerCelluleTexte(liste, 0, c, ligne, LongueurNomSalle, true, false, nullptr, touche, texte))
          fait = SaisirNomSalle(Edition, salle, texte.toStdString());
        break;
      case ColSalleInfos:
        texte = QString::fromStdString(TAccesSalles::GetInfos(base, salle));
        ancienVide = texte.isEmpty();
        if (EditerCelluleTexte(liste, 0, c, ligne, LongueurInfosSalle, true, false, nullptr, touche, texte))
          fait = SaisirInfosSalle(Edition, salle, texte.toStdString());
        break;
      case ColSalleEff:
      case ColSalleNb: {
        const bool capacite = colonne == ColSalleEff;
        const std::uint32_t valeur =
            capacite ? TAccesSalles::GetCapacite(base, salle) : TAccesSalles::GetNombreDOccurences(base, salle);
        ancienVide = valeur == 0;
        // A value of 0 is edited as an empty text, while 30 opens as "30".
        texte = valeur == 0 ? QString() : QString::number(valeur);
        if (EditerNombreDansRectangle(liste, 0, liste->RectangleDeCellule(c, ligne), capacite ? "###" : "##", false, true,
                                      false, nullptr, touche, texte, false))
          fait = capacite ? SaisirCapaciteSalle(Edition, salle, texte.toStdString())
                          : SaisirNombreSalles(Edition, salle, texte.toStdString());
        break;
      }
      default: return;
    }
    // Only these two columns can ask for the next row. The decision needs the old state of the
    // cell and whether Return ended the entry.
    if (fait && (colonne == ColSalleEff || colonne == ColSalleInfos))
      continuer = ContinuerSaisieSalle(ancienVide, touche == tvRetour ? SortieCelluleEditeur : 0);
    // Also runs after a cancelled or refused entry. The number of rows may have changed, so the
    // grid is adjusted right after.
    ValiderEditionListeSalles(*Lignes, {});
    AjusterLignes();
  };
}

TCustomFicheListeSalles::~TCustomFicheListeSalles() = default;

std::vector<std::uint32_t> TServicesEditionSallesKit::SallesSelectionnees() {
  std::vector<std::uint32_t> salles;
  if (ContexteKit() == nullptr) return salles;
  // This is the selection of the genre now displayed, which need not be the rooms;
  // SelectionListeSalles reads the rooms' kept selection instead.
  const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageCourant()];
  for (std::uint32_t i = 0; i < infos.Selection.Nombre(); ++i) {
    const std::uint32_t element = infos.Selection.Elements()[i];
    std::uint32_t numero = 0, second = 0;
    std::uint8_t genre = 0, genreSecond = 0;
    // An element that cannot be converted is passed over and the others still count.
    if (!infos.RessourceDElement || !infos.RessourceDElement(element, numero, genre, second, genreSecond)) continue;
    // A listed room is held as the second resource, its outermost group shown as the first.
    if (genreSecond == GenreRessourceAffichageSalles && second != 0)
      salles.push_back(second);
    else if (genre == GenreRessourceAffichageSalles && numero != 0)
      salles.push_back(numero);
  }
  return salles;
}

std::vector<std::uint32_t> TServicesEditionSallesKit::SelectionListeSalles() {
  if (ContexteKit() == nullptr) return {};
  // Returned as a copy, so the caller can go on using the numbers while the kept selection
  // changes.
  const TypeTableauIndices& gardee = SelectionsParGenre()[EntreeSelectionsSalles].SelectionReference;
  return {gardee.Elements(), gardee.Elements() + gardee.Nombre()};
}

void TServicesEditionSallesKit::SelectionnerSalles(const std::vector<std::uint32_t>& salles) {
  if (ContexteKit() == nullptr) return;
  TypeInfosListe& infos = SelectionsParGenre()[EntreeSelectionsSalles];
  infos.Selection.Reinitialiser();
  for (const std::uint32_t s : salles) (void)infos.Selection.Ajouter(s);
  // With no list open, the new selection just stays in the entry.
  if (infos.ListeCourante) infos.ListeCourante->AppliquerSelection(infos.Selection);
}

void TServicesEditionSallesKit::ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  // The qualified name is needed: the member hides the free function of the same name and would
  // call itself without end.
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(a != 0, b != 0, c, d);
}

void TServicesEditionSallesKit::ActualiserListe() {
  if (ContexteKit() == nullptr) return;
  // Refreshes the list of the displayed genre, which is not necessarily the room list.
  if (const auto& liste = SelectionsParGenre()[GenreAffichageCourant()].ListeCourante) liste->Actualiser(1);
}

void TServicesEditionSallesKit::SignalerModification() {
  // Depends on the base and not on the kit context, so a change is signalled even without one.
  if (Base != nullptr) Base->OuvrirSession();
}

void TServicesEditionSallesKit::Bip() { QApplication::beep(); }

void TCustomFicheListeSalles::EnregistrerColonnesSalles() {
  TBVSkinListe* l = Liste();
  if (l == nullptr || l->ListeInterne() == nullptr) return;
  // The context is read at each drawing, so it may be set after the columns are registered; until
  // then the titles stay undrawn.
  const auto titre = [this](TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState, TRect& rect) {
    if (ContextePeintres != nullptr) DessinerTitreColonneSalles(*ContextePeintres, liste, colonne, ligne, rect);
  };
  for (std::size_t i = 1; i < NombreColonnesSalles; ++i)
    l->ListeInterne()->AjouterColonne(IdentifiantsColonnesSalles[i], flsLargeurs[i], TraduireOuCle(flsBulles[i]),
                                      EditeurColonne(static_cast<std::int32_t>(i)), PeintreCelluleSalle(*Lignes, static_cast<std::int32_t>(i)), {}, titre);
  // These are the five columns for which EditeurColonne has a case, and the two lists have to
  // change together. They are named by identifier, so the columns must have been added first.
  for (std::int32_t i : {ColSalleNom, ColSalleSite, ColSalleEff, ColSalleNb, ColSalleInfos})
    l->ListeInterne()->SetColonneModifiable(IdentifiantsColonnesSalles[static_cast<std::size_t>(i)], true);
  // One level, to match the single criterion kept in EtatTriSalles.
  l->SetNombreTris(1);
}

int TCustomFicheListeSalles::PremiereLigne() {
  TBVSkinListe* l = Liste();
  return l != nullptr ? l->FixedRows() : 1;
}

bool TCustomFicheListeSalles::LigneCreation(int ligne) {
  TBVSkinListe* l = Liste();
  // The creation row is the last fixed row: with two fixed rows it is row 1, and the rooms start
  // at row 2.
  return l != nullptr && (l->ZoKOptions() & AvecCreation) != 0 && ligne == l->FixedRows() - 1;
}

void TCustomFicheListeSalles::ChangerCritereTri(std::uint8_t colonne) {
  // Stored before sorting, so that the next Remplir fills the list in the same order.
  EtatTriSalles().CritereTri = colonne;
  TrierContenuSalles(*Lignes, colonne);
  AjusterLignes();
}

void TCustomFicheListeSalles::AjusterLignes() {
  if (TBVSkinListe* l = Liste()) {
    // The creation row counts as fixed: 12 rooms make 14 grid rows with it and 13 without.
    const int fixes = (l->ZoKOptions() & AvecCreation) != 0 ? 2 : 1;
    l->SetFixedRows(fixes);
    l->SetRowCount(fixes + static_cast<int>(Lignes->Contenu.NombreLignes()));
    l->Invalidate();
  }
}

void TCustomFicheListeSalles::Remplir(std::uint8_t options) {
  // Kept for Actualiser, which fills the list again with the same options.
  Options = options;
  RemplirListeSalles(*Lignes, EtatTriSalles().CritereTri, options, false);
  AjusterLignes();
}

std::uint32_t TCustomFicheListeSalles::SalleDeLigne(int ligne) {
  // Signed on purpose of the test below: with two fixed rows, row 2 gives position 1, while the
  // creation row gives 0 and so no room.
  const int position = ligne - PremiereLigne() + 1;
  return position < 1 ? 0 : Lignes->Contenu.RessourceALaPosition(static_cast<std::uint32_t>(position));
}

void TCustomFicheListeSalles::LireSelection(TypeTableauIndices& selection) {
  // Emptied before the list is checked, so a form without a list gives an empty selection and not
  // the previous one.
  selection.Reinitialiser();
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  // Selected rows are numbered from 1, and those without a room are left out.
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t s = SalleDeLigne(static_cast<int>(l->LigneSelectionnee(i))); s != 0) (void)selection.Ajouter(s);
}

void TCustomFicheListeSalles::AppliquerSelection(const TypeTableauIndices& selection) {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  l->ViderSelection();
  // A room absent from the content has position 0 and is skipped. The row is the reverse of
  // SalleDeLigne: position 1 with two fixed rows is row 2.
  for (std::uint32_t i = 0; i < selection.Nombre(); ++i)
    if (const std::uint32_t p = Lignes->Contenu.PositionDeRessource(selection.Elements()[i]); p != 0)
      l->SelectionnerLigne(static_cast<int>(p) + PremiereLigne() - 1);
  // Signalled once, after all the rows are selected.
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
  l->Invalidate();
}

bool TCustomFicheListeSalles::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  const TypeLigneListe* ligne = Lignes->Contenu.LigneDeRessource(element);
  if (ligne == nullptr) {
    // Zeroed so that a caller ignoring the answer does not go on with old numbers.
    numero = secondNumero = 0;
    genre = secondGenre = 0;
    return false;
  }
  // The parent goes out as the first resource and the room as the second, the layout
  // SallesSelectionnees reads. A success also moves the genre to that room.
  numero = ligne->Parent;
  secondNumero = element;
  genre = secondGenre = GenreRessourceAffichageSalles;
  (void)Lignes->Genre.Positionner(element);
  return true;
}

// The argument is ignored: the content is filled again in full, whatever the refresh asked for.
void TCustomFicheListeSalles::Actualiser(std::uint8_t) { Remplir(Options); }

}  // namespace brevanor
