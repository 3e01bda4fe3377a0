#pragma once
// The SCONET format rules of the reference values a student or guardian names, and the pick
// windows' model through which the correction of the export chooses a value: one list per
// reference table (professions, situations, regimes, countries, towns, provenances,
// civilities, establishments) with its entries' code and label, each entry marked when it
// breaks the format (or does not fit the value chosen with it), the editable lists' entries
// corrected in place or created through "<Nouveau>", each saved at once through the list's
// orders. Lengths are counted in characters of the system's code page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Traduction.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;

struct TypeAffSelecInfosSconet {
  std::uint32_t Numero = 0;  // 0: "<Nouveau>" (or an empty line of the civilities)
  std::string Code;
  std::int32_t LongueurCode = 0;  // 0: not editable
  std::string Libelle;
  std::int32_t LongueurLibelle = 0;
  std::uint8_t Etat = 0;  // 0 good, 1 code of the wrong length, 2 not fitting the value chosen with it
};
using TypeTableInfosExportEleveSconet = std::vector<TypeAffSelecInfosSconet>;

enum class TListeSconet : std::uint8_t { Profession, Situation, Regime, Pays, Ville, Provenance, Civilite, Etablissement };

// The rules, the lists' filling and the saving of their entries.
class TAffZOK_ExportElevesSCONET {
 public:
  // Characters of the code page.
  static std::size_t Longueur(std::string_view texte);
  static bool CodeRegimeValide(std::string_view code) { return Longueur(code) == 1 || Longueur(code) == 2; }
  static bool CodePaysListeValide(std::string_view code) { return Longueur(code) >= 1 && Longueur(code) <= 3; }
  static bool CodePaysEleveValide(std::string_view code) { return Longueur(code) == 3; }
  static bool CodeVilleValide(std::string_view code) { return Longueur(code) == 5; }
  static bool CodeProvenanceValide(std::string_view code) { return Longueur(code) == 1; }
  static bool NumeroNationalValide(std::string_view numero) { return numero.empty() || Longueur(numero) == 11; }
  // The three default civilities' texts (M, Mme, Mlle).
  static std::vector<std::string> CivilitesParDefaut();
  static bool CiviliteValide(std::string_view libelle);
  static bool RegimeValide(TNetBase* base, std::uint32_t regime);
  static bool PaysEleveValide(TNetBase* base, std::uint32_t pays);
  static bool ProvenanceValide(TNetBase* base, std::uint32_t provenance);
  static bool EtablissementValide(TNetBase* base, std::uint32_t etablissement);

  // 0 good, 1 the code's length wrong (the pair not looked at), 2 the pair not allowed.
  static std::uint8_t VerifierProfession(TNetBase* base, std::uint32_t profession, std::uint32_t situation);
  static std::uint8_t VerifierSituation(TNetBase* base, std::uint32_t situation, std::uint32_t profession);
  // True when the town does not fit: for the country coded "100" its town code must have 5
  // characters, for any other (or none) its label 1 to 32.
  static bool VerifierVilleNaissance(TNetBase* base, std::uint32_t ville, std::uint32_t pays);

  // The list's entries in the order of its table's third index: "<Nouveau>" first for the
  // editable lists; the civilities exactly three lines.
  static TypeTableInfosExportEleveSconet Remplir(TNetBase* base, TListeSconet liste);
  // The entry stored (label and code changed, or a record created with them cut to the list's
  // limits); the record's number, 0 when an order refused or the list takes no change.
  static std::uint32_t Valider(TNetBase* base, TListeSconet liste, const TypeAffSelecInfosSconet& entree);
  // The record's code and label as the list shows them.
  static std::string Libelle(TNetBase* base, TListeSconet liste, std::uint32_t numero);
  static std::string Code(TNetBase* base, TListeSconet liste, std::uint32_t numero);
};

// What a pick window checks its entries against, with the value chosen beside them.
enum class TVerificationSconet : std::uint8_t { Aucune, Profession, Situation, Ville };

// One pick window, declared once.
struct TDescriptionSelecSconet {
  TListeSconet Liste;
  TChaineDeRessource TitreCode, TitreLibelle, Titre;  // no code title when LargeurCode is 0
  int LargeurCode, LargeurLibelle;
  std::uint16_t Options;  // the selection window's options: 1025 editable, 1 not
  const TChaineDeRessource* Explication;
  TVerificationSconet Verification;
};
const TDescriptionSelecSconet& DescriptionSelecSconet(TListeSconet liste);

// A cell's look: bold, italic and its colour.
struct TStyleSelecSconet {
  bool Gras = false, Italique = false;
  TColor Couleur = 0;
};

// The model of one pick window's life.
class TModeleSelecFormatSconet {
 public:
  // contexte: the situation (professions), the profession (situations) or the country (towns).
  TModeleSelecFormatSconet(TNetBase* base, TListeSconet liste, std::uint32_t contexte = 0);

  // The entries read again and checked; the line of the last choice selected when still there.
  int Remplir(std::vector<int>& selection);
  // The entry of the line chosen.
  bool Choisir(int ligne);
  // Whether a cell opens an editor (column 0 code, 1 label; "<Nouveau>" edits its label): the
  // column edited, its text and its limit.
  bool PeutEditer(int ligne, int& colonne, std::string& texte, int& longueur) const;
  // The edited text stored: 1 when saved, 2 otherwise (empty or unchanged text, a refusal).
  int Saisir(int ligne, int colonne, const std::string& texte);
  TStyleSelecSconet Style(int ligne) const;
  const TDescriptionSelecSconet& Description() const { return *Desc; }

  TypeTableInfosExportEleveSconet Elements;
  std::uint32_t Choisi = 0;

 private:
  TNetBase* Base;
  const TDescriptionSelecSconet* Desc;
  std::uint32_t Contexte;
};

}  // namespace brevanor
