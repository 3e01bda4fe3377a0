#pragma once
// The two shapes of the labelled lists as templates of a kind's declaration: a member gives
// its names, module, orders' class names, default labels, deletion steps and uses; the
// template makes its fields, indexes, dump, order rows and declaration. Shared by the lists'
// and the regimes' modules only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TOrdreDBReseauModal;
class TResultat;

struct TMembreListe {
  const char* Nom;
  const char* ClasseTable;
  std::uint32_t Module;
  const char* OrdreParDefaut;
  const char* OrdreSurModele;
  const char* OrdreCreer;
  const char* OrdreSupprimer;
  const char* OrdreLibelle;       // ModifierLibelle, or ModifierLibelleLong
  const char* OrdreLibelleCourt;  // three-label kinds
  const char* OrdreCodeGEP;
  std::span<const char* const> Defauts = {};
  bool Litteraux = false;
  std::span<const TCascadeGenre> Cascades = {};
  std::span<const TUtilisationGenre> Utilisations = {};
  // The usage bits its protection asks; the none text of its choice list (nil: none).
  std::uint32_t BitsProtection = UL_ParDefaut;
  const TChaineDeRessource* Aucun = nullptr;
  // The kind's own default creation (nil: the generic one); its label empty is its empty article.
  TTraiterGenre TraiterParDefaut = nullptr;
  bool AvecVide = false;
};

// The label change of a one-label kind: a label any article has, the target's included, 37;
// missing 3; a default article 8; then the label.
TResultat* TraiterLibelleListe(TOrdreDBReseauModal* ordre);
// A field change of a three-label kind: missing 3; a protected article 8; then the field (a
// long label another article has is refused by its index: 4).
TResultat* TraiterChampListe(TOrdreDBReseauModal* ordre);
// The member of a kind's declaration; nil for another kind.
const TMembreListe* MembreListe(const TGenreTable& genre);
void EnregistrerMembreListe(const TGenreTable& genre, const TMembreListe& membre);

template <const TMembreListe& M>
struct TListeUnLibelleGenre {
  using TA = TypeArticleUnLibelle;
  static constexpr std::array Champs{
      ChampEntier("Ident", offsetof(TA, Ident), 0),
      ChampTexte("Libelle", offsetof(TA, Libelle), 4, LongueurLibelleListe),
  };
  static constexpr std::array<std::uint8_t, 1> Cle3{1};
  static constexpr std::array Index{TIndexGenre{3, Cle3, true}};
  static constexpr std::array Dump{TElementDump{"Libelle = '%s';", 1}};
  static constexpr std::array<std::uint8_t, 1> Creation{1};
  static const TClasseOrdreGenre Ordres[5];
  static const TGenreTable Genre;
};

template <const TMembreListe& M>
constinit const TClasseOrdreGenre TListeUnLibelleGenre<M>::Ordres[5] = {
    {M.OrdreParDefaut, &Genre, Champs, FormeOrdre::ParDefaut},
    {M.OrdreSurModele, &Genre, Champs, FormeOrdre::CreerSurModele},
    {M.OrdreCreer, &Genre, Champs, FormeOrdre::Creer, -1, nullptr, nullptr, Creation},
    {M.OrdreSupprimer, &Genre, Champs, FormeOrdre::Supprimer},
    {M.OrdreLibelle, &Genre, Champs, FormeOrdre::ModifierChamp, 1, "Libelle", nullptr, {}, &TraiterLibelleListe},
};

template <const TMembreListe& M>
constinit const TGenreTable TListeUnLibelleGenre<M>::Genre{
    .Nom = M.Nom,
    .ClasseTable = M.ClasseTable,
    .Module = M.Module,
    .TailleMemoire = sizeof(TA),
    .TailleReseau = 32,
    .Champs = Champs,
    .Index = Index,
    .ParDefaut = M.Defauts,
    .ChampLibelle = 1,
    .Dump = Dump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = Ordres,
    .DefautsALaCreation = true,
    .ParDefautLitteral = M.Litteraux,
    .Cascades = M.Cascades,
    .Utilisations = M.Utilisations,
};

template <const TMembreListe& M, std::uint32_t LargeurCode>
struct TListeTroisLibellesGenre {
  using TA = TypeArticleTroisLibelles<LargeurCode>;
  static constexpr std::array Champs{
      ChampEntier("Ident", offsetof(TA, Ident), 0),
      ChampTexte("LibelleLong", offsetof(TA, LibelleLong), 4, LongueurLibelleLongListe),
      ChampTexte("LibelleCourt", offsetof(TA, LibelleCourt), 45, LongueurLibelleCourtListe),
      ChampTexte("CodeGEP", offsetof(TA, CodeGEP), 56, LargeurCode),
  };
  static constexpr std::array<std::uint8_t, 1> Cle3{1};
  static constexpr std::array<std::uint8_t, 1> Cle4{3};
  static constexpr std::array Index{TIndexGenre{3, Cle3, true}, TIndexGenre{4, Cle4, false}};
  static constexpr std::array Dump{TElementDump{"LibelleLong = '%s';", 1}, TElementDump{"LibelleCourt = '%s';", 2},
                                   TElementDump{"CodeGEP = '%s';", 3}};
  static constexpr std::array<std::uint8_t, 1> Creation{1};
  static const TClasseOrdreGenre Ordres[7];
  static const TGenreTable Genre;
};

template <const TMembreListe& M, std::uint32_t C>
constinit const TClasseOrdreGenre TListeTroisLibellesGenre<M, C>::Ordres[7] = {
    {M.OrdreParDefaut, &Genre, Champs, FormeOrdre::ParDefaut, -1, nullptr, nullptr, {}, M.TraiterParDefaut},
    {M.OrdreSurModele, &Genre, Champs, FormeOrdre::CreerSurModele},
    {M.OrdreCreer, &Genre, Champs, FormeOrdre::Creer, -1, nullptr, nullptr, Creation},
    {M.OrdreSupprimer, &Genre, Champs, FormeOrdre::Supprimer},
    {M.OrdreLibelle, &Genre, Champs, FormeOrdre::ModifierChamp, 1, "LibelleLong", nullptr, {}, &TraiterChampListe},
    {M.OrdreLibelleCourt, &Genre, Champs, FormeOrdre::ModifierChamp, 2, "LibelleCourt", nullptr, {},
     &TraiterChampListe},
    {M.OrdreCodeGEP, &Genre, Champs, FormeOrdre::ModifierChamp, 3, "CodeGEP", nullptr, {}, &TraiterChampListe},
};

template <const TMembreListe& M, std::uint32_t C>
constinit const TGenreTable TListeTroisLibellesGenre<M, C>::Genre{
    .Nom = M.Nom,
    .ClasseTable = M.ClasseTable,
    .Module = M.Module,
    .TailleMemoire = sizeof(TA),
    .TailleReseau = 60,
    .Champs = Champs,
    .Index = Index,
    .ChampLibelle = 1,
    .Dump = Dump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = Ordres,
    .DefautsALaCreation = M.TraiterParDefaut != nullptr,
    .ChampVide = M.AvecVide ? 1 : -1,
    .Cascades = M.Cascades,
    .Utilisations = M.Utilisations,
};

}  // namespace brevanor
