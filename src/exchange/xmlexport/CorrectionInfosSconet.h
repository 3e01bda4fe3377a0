#pragma once
// The correction of the students and guardians the SCONET export refused, by category: the
// table of the lines shown (a student or a guardian with the value found wrong, marked while it
// still breaks the format rules), its titles, explanation and columns, the corrections written
// through the students' and guardians' field orders (a refused order leaves the line as it
// was), the same value applied to several lines, the extraction of the listed people, and the
// sort. The window on the kit is in exchange/windows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

struct TypeAffichageExportElevesSCONET {
  std::uint32_t Numero = 0;  // the student or guardian; 0 when not found
  std::string Nom, Prenom;
  std::string Texte1;
  std::uint32_t Valeur1 = 0;  // a reference record, or a day number for a date
  std::string Texte2;
  std::uint32_t Valeur2 = 0;
  std::uint8_t Categorie = 0;
  std::uint8_t Invalide = 0;
};

extern template class TTableAffichage<TypeAffichageExportElevesSCONET>;
extern template class TIndexTableAffichage<TypeAffichageExportElevesSCONET>;

// The categories 0 to 14 and 25 to 30 list students, the others guardians.
bool CategorieDEleves(std::uint8_t categorie);

// The columns of the window: "Nom", "Prenom", "Info1", "Info2".
enum class TColonneCorrection : std::uint8_t { Nom, Prenom, Info1, Info2 };

struct TColonneAffichee {
  const char* Nom;
  TColonneCorrection Colonne;
  int Largeur;
};

class TAffichageAssistantExportElevesSCONET : public TTableAffichage<TypeAffichageExportElevesSCONET> {
 public:
  using TLigne = TypeAffichageExportElevesSCONET;
  TAffichageAssistantExportElevesSCONET();

  // The lines of the record numbers, in their order (a repeated number, or a second record not
  // found, is left out).
  void Remplir(TNetBase* base, std::uint8_t categorie, const std::vector<std::uint32_t>& numeros);
  // The line of a record read from the base for the table's category.
  TLigne ConstruireLigne(TNetBase* base, std::uint32_t numero) const;
  // Every line read again from the base at its place.
  void Relire(TNetBase* base);
  // 0 Nom, 1 Prenom, 2 Texte1, 3 Texte2: the display order sorted again.
  void DefinirColonneTri(std::int32_t colonne);
  // The line's position at a display row (from 0); 0 when none.
  std::uint32_t PositionALaLigne(int ligne) const { return IndexTri->NumeroALaPosition(static_cast<std::uint32_t>(ligne) + 1); }
  // The display row of a position; -1 when none.
  int LigneDePosition(std::uint32_t position) const {
    return static_cast<int>(IndexTri->PositionDeNumero(position)) - 1;
  }

  std::uint8_t Categorie = 0;
  std::int32_t ColonneTri = 0;
  std::string TitreInfo1, TitreInfo2;
  TIndexTableAffichage<TLigne>* IndexTri = nullptr;
  TIndexTableAffichage<TLigne>* IndexNumero = nullptr;
};

// The value a correction stores: a text (national number, name), a day number or a record.
struct TValeurCorrection {
  std::string Texte;
  std::uint32_t Numero = 0;
};

// What the correction window of one category does without a widget.
class TModeleCorrectionInfosSconet {
 public:
  explicit TModeleCorrectionInfosSconet(TNetBase* base) : Base(base) {}

  void Initialiser(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros);
  std::string Titre() const;
  std::string Explication() const;
  std::vector<TColonneAffichee> Colonnes() const;
  int LargeurListe() const;
  bool Eleves() const { return CategorieDEleves(Table.Categorie); }

  // Whether a cell is edited, and how: a text editor of that length (0: the value is picked
  // or, in category 5, a date).
  bool Editable(TColonneCorrection colonne) const;
  int LongueurEdition(TColonneCorrection colonne) const;
  // The pick list of a cell or a command (its context record in contexte); false when the cell
  // is a text or a date.
  enum class TChoix : std::uint8_t { Aucun, Pays, Ville, Regime, Provenance, Etablissement, Civilite, Situation, Profession };
  TChoix ChoixDe(TColonneCorrection colonne, const TypeAffichageExportElevesSCONET& ligne, std::uint32_t& contexte) const;
  // The value stored through the category's order on the line at that display row; the line
  // updated and true on success (its row may change).
  bool Corriger(int ligne, TColonneCorrection colonne, const TValeurCorrection& valeur);

  // The menu's commands of the category ("CmdChangerNationalite" ...), enabled.
  std::vector<std::string> CommandesActives() const;
  // The pick list of a menu command, its context read on the first of the lines.
  TChoix ChoixDeCommande(const std::string& commande, const std::vector<int>& lignes, std::uint32_t& contexte) const;
  // The record picked stored on every line of the rows (in their order), then every line read
  // again; the rows where the lines now stand.
  std::vector<int> AppliquerCommande(const std::string& commande, const std::vector<int>& lignes,
                                     std::uint32_t valeur);
  // The extraction marks of the kind set on exactly the people of the rows (all rows when
  // tous); the modal result: 11 students, 12 guardians.
  int Extraire(const std::vector<int>& lignes, bool tous);
  // The sort on a column by its name ("Nom", "Prenom", "Info1", "Info2"; another leaves it);
  // the rows where the lines of the rows given now stand.
  std::vector<int> Trier(const std::string& colonne, const std::vector<int>& lignes);

  TAffichageAssistantExportElevesSCONET Table;

 private:
  TNetBase* Base;
  std::size_t NombreDonne = 0;  // the record numbers given to Initialiser
};

}  // namespace brevanor
