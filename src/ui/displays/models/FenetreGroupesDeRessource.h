#pragma once
// The rules of the groups-of-resources window, without a widget: the mode its display's list
// gives, the columns of its two lists with their hints and titles, their widths by width level,
// its layout, its title, when the identification button shows and is enabled, when the students
// display is hosted, and the groups and component chosen in its lists with what the hosted
// students display asks of them.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
struct TChaineDeRessource;

// The widths of one width level (1 to 7).
struct TTaillesGroupesDeRessource {
  int LargeurFenetre;
  int Composantes[4];  // the components' columns "1" to "4"
  int Nom, Code, Libelle;
};
// The level's widths; a level outside 1 to 7 is taken as the nearest.
const TTaillesGroupesDeRessource& TaillesGroupesDeRessource(std::uint8_t niveauLargeur);

// The list genre of the display: 3 classes gives the class mode, 2 teachers the teacher mode;
// any other keeps the mode.
std::uint8_t ModeGroupesDeListe(std::uint8_t genreListe, std::uint8_t mode);

// A column: its name, design width and hint.
struct TColonneGroupesDeRessource {
  const char* Nom;
  int Largeur;
  const TChaineDeRessource* Aide;
};
// The groups list: "1" the name; in class mode "2" the subject code (with the subject codes
// feature) and "3" the subject label.
std::vector<TColonneGroupesDeRessource> ColonnesGroupesDeRessource(std::uint8_t mode, bool codeMatiere);
// The components list: class, partition, part, headcount.
std::vector<TColonneGroupesDeRessource> ColonnesComposantesDeGroupes();
// The title of the column at that position (from 0): groups "Nom", "Code" or "Libellé",
// "Libellé"; components "Classe", "Partition", "Partie", "Eff."; empty beyond.
std::string TitreColonneGroupes(int position, bool codeMatiere);
std::string TitreColonneComposantes(int position);
// The widths of the shown columns for the level: teacher mode the name width; class mode half
// the name width, two thirds of the code width with the subject codes, two thirds of the label
// width. The components: the level's four widths.
std::vector<int> LargeursColonnesGroupes(std::uint8_t mode, bool codeMatiere, std::uint8_t niveauLargeur);
std::vector<int> LargeursColonnesComposantes(std::uint8_t niveauLargeur);

// The texts of the mode: the groups' title and the message shown without a selection.
std::string TitreListeGroupes(std::uint8_t mode);
std::string MessageSansSelectionGroupes(std::uint8_t mode);
// The window's title: with one selected resource its name, " - " and the mode's title; with
// none or several "Groupes de la sélection".
std::string TitreGroupesDeRessource(std::uint8_t mode, std::size_t nombreSelectionnes, const std::string& nom);
// The name a title shows: a teacher in format 3, a class, a class part in the list format given;
// empty for any other genre.
std::string NomRessourceGroupes(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::int32_t formatPartie);

// The places of the panels in the main panel (its width and height; the display area's height):
// the two lists' needed widths shrunk by half the missing width each when they do not fit, the
// lists over half the height (at most that height less 50), the button under the groups, the
// students display below both when it can show.
struct TDispositionGroupesDeRessource {
  TRect Groupes, Bouton, Composantes, Eleves;
};
TDispositionGroupesDeRessource DisposerGroupesDeRessource(int largeurGroupes, int largeurComposantes, int largeur,
                                                          int hauteur, int hauteurAffichage, bool avecEleves);

// The identification: shown in class mode with the group handling feature (and, once refreshed,
// a selection); enabled with exactly two chosen groups outside consultation.
bool IdentificationVisible(std::uint8_t mode, bool manipGroupes, bool avecSelection);
bool IdentificationActive(int lignesChoisies, bool consultation);
// The students display is hosted in teacher mode when the base manages students, the school-life
// switch is on and a group is chosen.
bool ElevesHeberges(std::uint8_t mode, bool gestionEleves, bool vieScolaire, int lignesChoisies);

// The groups and the component chosen in the two lists (ranks from 1, in selection order).
struct TChoixGroupesDeRessource {
  std::uint32_t GroupeCourant = 0;
  std::uint8_t GenreComposante = 2;
  std::uint32_t NumeroComposante = 0;

  // The model's chosen groups become those rows'; the current group the first row's; the
  // component is none.
  void ChoisirGroupes(TInfosAffichageGroupesDeRessource& infos, const std::vector<std::uint32_t>& rangs);
  // The component of the first row (none without a row).
  void ChoisirComposante(const TInfosAffichageGroupesDeRessource& infos, const std::vector<std::uint32_t>& rangs);
  // The two groups to identify: exactly two rows, both with a group.
  static bool GroupesAIdentifier(const TInfosAffichageGroupesDeRessource& infos, const std::vector<std::uint32_t>& rangs,
                                 std::uint32_t& premier, std::uint32_t& second);
};

// The hints of the cells: a group's name, subject code or label by column name ("1" to "3"); a
// component's class, partition, part or headcount by column position (1 to 4); empty otherwise.
std::string AideGroupeDeRessource(const TInfosAffichageGroupesDeRessource& infos, const std::string& colonne,
                                  std::uint32_t rang);
std::string AideComposanteDeGroupe(const TInfosAffichageGroupesDeRessource& infos, int position, std::uint32_t rang);
// The texts of a component's cells (columns "1" to "4").
std::string TexteComposanteDeGroupe(const TInfosAffichageGroupesDeRessource& infos,
                                    const TypeAffichageComposantesDeGroupe& composante, int colonne);
std::string TexteGroupeDeRessource(const TypeAffichageGroupeDeRessource& groupe, int colonne);

}  // namespace brevanor
