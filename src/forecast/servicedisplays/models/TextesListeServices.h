#pragma once
// The layout shared by the class and teacher service displays, without Qt: what each cell of a
// row of the services table shows, the level of each column (which sets its colours), the
// columns each display declares under the program's features, and which rows an expansion to a
// level shows. The rows themselves come from the services computation.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/Duree.h"

namespace brevanor {

// A row of the services table as the displays read it.
struct TLigneServices {
  bool AvecDiscipline = false;  // the row's discipline entry is set
  bool AvecNiveau2 = false;     // a class, class part or teacher entry
  bool AvecMatiere = false;
  std::uint32_t Cours = 0;  // 0 on group rows
  std::string CodeDiscipline, LibelleDiscipline;
  std::string Niveau2, Partie, Matiere, Liees, AutresRessources, Modalite, Alternance, NomPonderation;
  TDuree Apport, AHE, HSAPositives, HSANegatives, Occupation, Ecart, NonAssure, Ponderee, BesoinsRepartition;
};

enum class TColonneServices : std::uint8_t {
  Discipline, Niveau2, Partie, Matiere, Liees, Modalite, AutresRessources, Alternance, Occupation, Ponderation,
  Ponderee, Apport, AHE, HSAPlus, HSAMoins, NonAssure, BesoinsReels, BesoinsRepartition,
};

// The row's depth: a discipline row has no level-2 entry, a class or teacher row no subject, a
// subject row no course.
enum class TProfondeurServices : std::uint8_t { Discipline = 1, Ressource = 2, Matiere = 3, Cours = 4 };
TProfondeurServices ProfondeurLigneServices(const TLigneServices& ligne);

// Column levels: discipline 1; level-2 name and class part 2; subject, related list and
// modality 3; the others 4.
int NiveauColonneServices(TColonneServices colonne);

// The cell's text; durations through `duree`; `nomsPonderations`: the weighting column shows
// the weightings' names (else the weighting difference); `modeProfesseur`: the teacher display.
std::string TexteCelluleServices(const TLigneServices& ligne, TColonneServices colonne, bool nomsPonderations,
                                 bool modeProfesseur, const std::function<std::string(TDuree)>& duree);

// The discipline cell drawn in a cell `largeur` pixels wide (`largeurTexte` measures a text in
// the cell's font): the code, a blank and the label when they fit, otherwise the code alone;
// the translation of "FicServiSansDiscipline" without discipline.
std::string TexteDisciplineCellule(const TLigneServices& ligne, int largeur,
                                   const std::function<int(const std::string&)>& largeurTexte);

// A declared column: identifier, width, description key, header keys (two for the needs header
// without distribution data: "FicAffServiceProfesseurBesoins", "\r\n", then its own).
struct TColonneServicesDeclaree {
  TColonneServices Colonne;
  const char* Identifiant;
  int Largeur;
  const char* CleDescription;
  std::vector<std::string> ClesEntete;
};
struct TFonctionnalitesServices {
  bool GestionModalite = false, HSAnegatif = false, ServiceCoursNonAssure = false, PrevisionServices = false;
  bool BesoinsRepartition = false;  // distribution needs available
};
std::vector<TColonneServicesDeclaree> ColonnesServiceClasse(const TFonctionnalitesServices& f);
std::vector<TColonneServicesDeclaree> ColonnesServiceProfesseur(const TFonctionnalitesServices& f);
// The width of a teacher-display column for the display's width class (1 to 10, clamped), from
// the tables of the name columns, the modality, the figures (wider with annual quotas), the
// overtime, and the not-held and needs columns.
int LargeurColonneServiceProfesseur(TColonneServices colonne, int classeLargeur, bool quotiteAnnuelle);

// Expanding to level L: class display 3 all rows, 2 without course, 1 without subject; teacher
// display 4 all, 3 without course, 2 without subject, 1 the discipline rows.
bool LigneVisibleAuNiveau(const TLigneServices& ligne, int niveau, bool modeProfesseur);

}  // namespace brevanor
