#pragma once
// The two display tables of the grade-book export assistant's lists: the course rows (a
// resource heading, a service heading or a course of one resource, also carrying the tree of
// resources, services and courses) with their six indexes, and the group rows (a group, then
// its classes and class parts). Texts compare by the bytes of their Windows-1252 form, bytes
// and record numbers as unsigned numbers, durations within their tolerance. Beside them, what
// a list draws of a row: its texts, style and colours.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Duree.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// Niveau of a course row.
enum : std::uint8_t { NA_Ressource = 0, NA_Service = 1, NA_Cours = 2 };

struct TypeAffichageCoursExportMORVANE {
  std::uint8_t Visible = 0;  // shown in a tree list: such rows come first in IndexTri and IndexArbre
  std::uint8_t Deplie = 1;   // a heading row is expanded
  std::uint8_t Niveau = NA_Ressource;
  std::string TexteRessource;
  std::string TexteDetail;
  std::string CodeMatiere;
  std::string TexteRessourcesSecondaires;
  TypeDureeStockee Duree;
  std::uint32_t Cours = 0;  // 0 in heading rows
  std::uint8_t Frequence = 0;
  std::uint8_t StatutExport = 0;
  std::uint8_t StatutExportInitial = 0;
  std::uint16_t Indicateurs = 0;
  std::uint8_t Etat = 0;

  // All zeros and empty texts, expanded.
  void InitialiserLigne() { *this = {}; }
};

extern template class TTableAffichage<TypeAffichageCoursExportMORVANE>;
extern template class TIndexTableAffichage<TypeAffichageCoursExportMORVANE>;

class TAffichageAssistantExportMORVANE : public TTableAffichage<TypeAffichageCoursExportMORVANE> {
 public:
  using TIndex = TIndexTableAffichage<TypeAffichageCoursExportMORVANE>;
  TAffichageAssistantExportMORVANE();

  // Stores the sort type of IndexTri and sorts it again.
  void DefinirTri(std::uint8_t type);
  std::uint8_t TypeTri() const { return Tri; }

  TIndex* IndexCle = nullptr;
  TIndex* IndexTri = nullptr;
  TIndex* IndexCours = nullptr;
  TIndex* IndexFamille = nullptr;  // inactive at creation
  TIndex* IndexArbre = nullptr;    // inactive at creation
  TIndex* IndexService = nullptr;  // unique, inactive at creation

 private:
  std::uint8_t Tri = 1;
};

struct TypeAffichageGroupeExportMORVANE {
  std::uint8_t Composante = 0;  // 0 a group, 1 a class or class part of the group above it
  std::string NomGroupe;
  std::string NomMORVANE;  // empty in component rows
  std::string NomClasse;
  std::string NomPartition;
  std::string NomPartie;
  std::string Effectif;
  std::uint32_t Groupe = 0;
};

extern template class TTableAffichage<TypeAffichageGroupeExportMORVANE>;
extern template class TIndexTableAffichage<TypeAffichageGroupeExportMORVANE>;

// Each group row right before its components, those by class, partition and part.
class TAffichageGroupeExportMORVANE : public TTableAffichage<TypeAffichageGroupeExportMORVANE> {
 public:
  TAffichageGroupeExportMORVANE();
  TIndexTableAffichage<TypeAffichageGroupeExportMORVANE>* Index = nullptr;
};

// The course lists' column names, ranks 0 to 5.
inline constexpr std::string_view NomsColonnesExportMORVANE[] = {"RessourcePrinc", "Matière",   "RessourceSec",
                                                                 "Durée",          "Fréquence", "ExportMorvane"};
// The rank of a column name (its first 30 characters compared); 0 for another name.
int IndiceColonne(std::string_view nom);

// ---- What a list draws of a course row
// The duration of a course row as durations are shown; empty for a heading.
std::string TexteDuree(const TContexteApplication& contexte, const TypeAffichageCoursExportMORVANE& ligne);
// The frequency of the row's course as the course lists show it, underlined when the week
// choice forces it; empty and not underlined for a heading or a course not in the base.
std::string TexteFrequence(TNetBase* base, const TypeAffichageCoursExportMORVANE& ligne, bool& souligne);
// "Notation + Emploi du temps", "Emploi du temps" or "Ne pas exporter" for the statuses 0 to 2
// of a course row; empty otherwise.
std::string TexteStatutExport(const TypeAffichageCoursExportMORVANE& ligne);
const std::string& TexteRessourceOuDetail(const TypeAffichageCoursExportMORVANE& ligne);
// Bold (StyleGras) for the headings, regular (0) for courses.
std::uint8_t StyleLigne(const TypeAffichageCoursExportMORVANE& ligne);
// The background of a row: the colour given when selected; a course the background when it
// goes to the background or services are not kept; a service the set's third colour when
// services are not kept; a resource the set's fifth colour.
TColor CouleurFondLigne(const TypeAffichageCoursExportMORVANE& ligne, TColor couleur, const TJeuxCouleurs& jeu,
                        bool garderService, bool coursEnFond, bool selectionne, TColor fond);
inline TColor CouleurTexteLigne(const TypeAffichageCoursExportMORVANE&, TColor couleur) { return couleur; }

// ---- What a list draws of a group row
// A group's name; a component's four spaces, its class ("<" class ">" with a part), "<"
// partition ">" with a partition, then its part.
std::string TexteNomLigneGroupe(const TypeAffichageGroupeExportMORVANE& ligne);
std::uint8_t StyleLigneGroupe(const TypeAffichageGroupeExportMORVANE& ligne);
// The background when neither editable nor selected, else the colour given.
TColor CouleurFondLigneGroupe(const TypeAffichageGroupeExportMORVANE& ligne, TColor couleur, bool editable,
                              bool selectionne, TColor fond);

}  // namespace brevanor
