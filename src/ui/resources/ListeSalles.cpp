#include "ui/resources/ListeSalles.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>

#include "kernel/Traduire.h"
#include "model/people/Salles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"

namespace brevanor {

namespace {

constexpr std::array<int, NombreColonnesSalles> flsLargeurs{0, 92, 92, 42, 42, 42, 42, 42};
constexpr std::array<const char*, NombreColonnesSalles> flsBulles{
    "", "FicListeSalleHintNom", "FicListeSalleHintSite", "FicListeSalleHintCapacite", "FicListeSalleHintNbSalles",
    "FicListeSalleHintOccupation", "FicListeSalleHintInfos", "FicListeRessourceHintPublicationImp"};

}  // namespace

TPeintreCellule PeintreCelluleSalle(TContenuListeSalles& contenu, std::int32_t colonne) {
  TContenuListeSalles* c = &contenu;
  return [c, colonne](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (liste == nullptr || liste->Canevas() == nullptr || rang < 1) return;
    const TypeLigneListe* ligne = c->Contenu.LigneALaPosition(static_cast<std::uint32_t>(rang));
    if (ligne == nullptr) return;
    c->Genre.Verrouiller();
    if (!c->Genre.Positionner(ligne->Numero)) {
      c->Genre.Deverrouiller();
      return;
    }
    TLigneColonnesSalles l = c->Genre.LigneColonnes(*ligne);
    QPainter& p = *liste->Canevas();
    const QFont police = p.font();
    if (colonne == ColSallePublicationImp) {
      if ((etat & gdSelected) == 0) p.fillRect(VersQRect(rect), VersQColor(liste->Color()));
      if (l.Servir().MarquePublication(l.Salle)) {
        const QImage image = ImageParNom("ImprimanteRouge");
        p.drawImage(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2,
                    image);
      }
    } else {
      if (colonne == ColSalleNom) {
        QFont f = police;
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
  salles.ElementDeRessource = [](std::int32_t, std::uint8_t genreAffiche, std::uint32_t ressource, std::uint32_t& element,
                                 std::uint8_t genre) { return RessourceVersElementSalle(genreAffiche, ressource, element, genre); };
  salles.RessourceDElement = [base](std::uint32_t element, std::uint32_t& affichee, std::uint8_t& genreAffiche,
                                    std::uint32_t& ressource, std::uint8_t& genre) {
    return ElementVersRessourceSalle(base, element, affichee, genreAffiche, ressource, genre);
  };
}

TCustomFicheListeSalles::TCustomFicheListeSalles(TNetBase* base, ISourcesListeSalles* sources, QWidget* parent)
    : TCustomFicheListe(parent), Lignes(std::make_unique<TContenuListeSalles>(base, sources)) {}

TCustomFicheListeSalles::~TCustomFicheListeSalles() = default;

void TCustomFicheListeSalles::EnregistrerColonnesSalles() {
  TBVSkinListe* l = Liste();
  if (l == nullptr || l->ListeInterne() == nullptr) return;
  const auto titre = [this](TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState, TRect& rect) {
    if (ContextePeintres != nullptr) DessinerTitreColonneSalles(*ContextePeintres, liste, colonne, ligne, rect);
  };
  for (std::size_t i = 1; i < NombreColonnesSalles; ++i)
    l->ListeInterne()->AjouterColonne(IdentifiantsColonnesSalles[i], flsLargeurs[i], TraduireOuCle(flsBulles[i]), {},
                                      PeintreCelluleSalle(*Lignes, static_cast<std::int32_t>(i)), {}, titre);
  l->SetNombreTris(1);
}

void TCustomFicheListeSalles::AjusterLignes() {
  if (TBVSkinListe* l = Liste()) {
    l->SetFixedRows(1);
    l->SetRowCount(1 + static_cast<int>(Lignes->Contenu.NombreLignes()));
    l->Invalidate();
  }
}

void TCustomFicheListeSalles::Remplir(std::uint8_t options) {
  Options = options;
  RemplirListeSalles(*Lignes, EtatTriSalles().CritereTri, options, false);
  AjusterLignes();
}

std::uint32_t TCustomFicheListeSalles::SalleDeLigne(int ligne) const {
  return ligne < 1 ? 0 : Lignes->Contenu.RessourceALaPosition(static_cast<std::uint32_t>(ligne));
}

void TCustomFicheListeSalles::LireSelection(TypeTableauIndices& selection) {
  selection.Reinitialiser();
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t s = SalleDeLigne(static_cast<int>(l->LigneSelectionnee(i))); s != 0) (void)selection.Ajouter(s);
}

void TCustomFicheListeSalles::AppliquerSelection(const TypeTableauIndices& selection) {
  TBVSkinListe* l = Liste();
  if (l == nullptr) return;
  l->ViderSelection();
  for (std::uint32_t i = 0; i < selection.Nombre(); ++i)
    if (const std::uint32_t p = Lignes->Contenu.PositionDeRessource(selection.Elements()[i]); p != 0)
      l->SelectionnerLigne(static_cast<int>(p));
  if (l->ListeInterne() != nullptr) l->ListeInterne()->SignalerSelection();
  l->Invalidate();
}

bool TCustomFicheListeSalles::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  const TypeLigneListe* ligne = Lignes->Contenu.LigneDeRessource(element);
  if (ligne == nullptr) {
    numero = secondNumero = 0;
    genre = secondGenre = 0;
    return false;
  }
  numero = ligne->Parent;
  secondNumero = element;
  genre = secondGenre = GenreAffichageSalles;
  (void)Lignes->Genre.Positionner(element);
  return true;
}

void TCustomFicheListeSalles::Actualiser(std::uint8_t) { Remplir(Options); }

}  // namespace brevanor
