/*
 * Prints rooms with their place in the room groups shown by the style and indent of the name. For
 * each room lsaPreparer puts the number and depth in a shared context, lsaEcran gives the texts,
 * and lsaCompleter stores three values in the row, from which lsaCelluleNom draws without going
 * back to the base. The depth comes from ProfondeurSalle, which climbs from a room to its group
 * and on upwards. LignesListeSalles ties these together for the rooms the dialog contents class
 * gathers.
 */
#include "print/lists/ListeSallesImp.h"

#include <set>

#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

namespace {

using lsaL = TLigneColonnesSalles;
using lsaC = TColonneListeRessource<lsaL>;
using enum TAlignementImpression;

std::string lsaEcran(lsaL& l, std::int32_t colonne) {
  // The name is taken bare from the base; its indent and style are added by lsaCelluleNom.
  if (colonne == ColSalleNom) return TAccesSalles::GetNom(l.Base, l.Salle);
  return TexteCelluleColonneSalle(l, colonne);
}

// Has to run before lsaCompleter for the same room, which copies the depth computed here.
void lsaPreparer(lsaL& l, std::uint32_t salle) {
  l.Salle = salle;
  l.Profondeur = ProfondeurSalle(l.Base, salle);
}

void lsaCompleter(lsaL& l, TLigneListeRessource& ligne) {
  // Gives the vector its full size as well as zeros; lsaCelluleNom relies on that size to know the
  // values are present.
  ligne.Valeurs.assign(NombreValeursSalle, 0);
  // More than one occurrence makes a group: 1 gives 0, 2 gives 1.
  ligne.Valeurs[ValeurSalleGroupe] = TAccesSalles::GetNombreDOccurences(l.Base, l.Salle) > 1 ? 1 : 0;
  ligne.Valeurs[ValeurSalleMembre] = TRelationSalles::GroupeDeSalle(l.Base, l.Salle) != 0 ? 1 : 0;
  ligne.Valeurs[ValeurSalleProfondeur] = static_cast<std::uint32_t>(l.Profondeur);
}

// A room group in bold; a room of a group indented by its depth, in italic (bold italic when
// it is a group itself); shortened with ".", left, vertically centred.
void lsaCelluleNom(TImprimableListeRessources& i, const TLigneListeRessource& ligne, const TRect& r, TCanevasImp& c) {
  // The size is checked before indexing, so a row without these values is drawn as a plain room,
  // neither bold nor indented.
  const bool groupe = ligne.Valeurs.size() == NombreValeursSalle && ligne.Valeurs[ValeurSalleGroupe] != 0;
  const bool membre = ligne.Valeurs.size() == NombreValeursSalle && ligne.Valeurs[ValeurSalleMembre] != 0;
  TRect texte = r;
  std::uint8_t style = groupe ? StyleGras : 0;
  if (membre) {
    // Each level shifts the left edge by a twentieth of the cell, divided first: a width of 219 at
    // depth 3 gives 10 * 3 = 30, and a width below 20 gives no indent. The right edge stays put,
    // so a deep room has less space for its name.
    texte.Left += r.Largeur() / 20 * static_cast<std::int32_t>(ligne.Valeurs[ValeurSalleProfondeur]);
    style = groupe ? StyleGras | StyleItalique : StyleItalique;
  }
  i.AppliquerPolice(c, clBlack, style);
  i.DessinerTexte(c, texte, ".", true, DT_VCENTER, ligne.Textes.empty() ? std::string_view() : ligne.Textes[0]);
}

}  // namespace

// Keep ColSalleNom first: lsaCelluleNom takes the row's first text as the name.
const std::array<lsaC, NombreColonnesListeSalles> ColonnesListeSalles{{
    {{"ColSalleNom", 30, Gauche, &lsaCelluleNom}, &lsaEcran},
    {{"ColSalleSite", 30, Gauche}, &lsaEcran},
    {{"ColSalleEff", 15, Droite}, &lsaEcran},
    {{"ColSalleNb", 15, Droite}, &lsaEcran},
    {{"ColSalleOcc", 15, Droite}, &lsaEcran},
    {{"ColSalleInfos", 50, Droite}, &lsaEcran},
}};

const TDeclarationListeRessource DeclarationListeSalles{
    "TFicheImpRessourceSalleListe",
    ListeImpSalles,
    1,
    "FicImpRessourceSalleListeListe",
    "FicImpRessourceSalleListeTitreFenetre",
    585,
    649,
    true,
    true,
    "WinImpressionAucuneDonneeNaEteSaisie",
    &AucuneSalleImp,
    "FicImpRessourceSalleListePeriodeDansLeTitre",
    673,
};

std::int32_t ProfondeurSalle(TNetBase* base, std::uint32_t salle) {
  return ProfondeurSalle(salle, [base](std::uint32_t s) { return TRelationSalles::GroupeDeSalle(base, s); });
}

// Counts the groups above a room: room 5 in group 8, itself in group 9, gives 2, and a room
// without group gives 0. The relation comes in as a function, so the climb itself does not depend
// on a base.
std::int32_t ProfondeurSalle(std::uint32_t salle, const std::function<std::uint32_t(std::uint32_t)>& groupeDe) {
  // Starts with the room itself so that a relation that loops ends the climb: 5 in 8 and 8 in 5
  // stops when 5 comes back, with depth 1. ProfondeurMaxSalles caps long chains as well.
  std::set<std::uint32_t> vus{salle};
  std::int32_t profondeur = 0;
  for (std::uint32_t g = groupeDe(salle); g != 0 && profondeur < ProfondeurMaxSalles; g = groupeDe(g)) {
    if (!vus.insert(g).second) break;
    ++profondeur;
  }
  return profondeur;
}

std::vector<TLigneListeRessource> LignesListeSalles(TNetBase* base, ISourcesListeSalles* sources,
                                                    const std::vector<std::uint32_t>& salles) {
  // Missing rooms are dropped here because lsaPreparer and lsaCompleter query the base without
  // checking. The order is kept, and so are repeated numbers.
  std::vector<std::uint32_t> existantes;
  for (std::uint32_t s : salles)
    if (TAccesSalles::Existe(base, s)) existantes.push_back(s);
  lsaL contexte;
  contexte.Base = base;
  contexte.Sources = sources;
  contexte.LectureSeule = true;
  return RemplirLignesListe<lsaL>(ColonnesListeSalles, contexte, existantes,
                               [](const char* id) { return NumeroColonneSalle(id); }, &lsaPreparer, &lsaCompleter);
}

TImprimableListeRessources& TContenuListeSallesImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                    ICatalogueColonnes& catalogue, std::uint8_t mode) {
  return CreerImprimableListe(rapport, ColonnesListeSalles, liste, catalogue, mode, ListeImpSalles);
}

std::vector<TLigneListeRessource> TContenuListeSallesImp::LignesListe(std::int32_t choix) {
  std::vector<std::uint32_t> salles;
  // Only the number of each entry is kept, in the order of Entrees.
  for (const TEntreeRessourceImp& e : Entrees(choix)) salles.push_back(e.Numero);
  return LignesListeSalles(Base, Salles, salles);
}

}  // namespace brevanor
