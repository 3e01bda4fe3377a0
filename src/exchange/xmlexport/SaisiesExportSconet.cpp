/*
 * Reads the reference tables behind the correction of the export, marks the entries that break a
 * format rule and saves what is typed over them. Two constant tables, one for limits and rules and
 * one for the windows' look, are indexed by the value of TListeSconet and must keep its order. The
 * window's model fills its entries through the list functions, then marks some of them again
 * against the value chosen beside them. An edit passes the cell check first, then the storing, and
 * the model's own entry changes only once the storing has succeeded.
 */
#include "exchange/xmlexport/SaisiesExportSconet.h"

#include <cstring>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/establishment/RelationsProfessionSituation.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "model/reference/Etablissements.h"
#include "platform/Texte.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Nouveau{"AffZOK_SaisiesExportSCONET_RS_Nouveau", "<Nouveau>"};

// The text cut to a number of characters of the code page.
std::string couper(std::string_view texte, std::int32_t longueur) {
  // The limits count characters of the code page, so the cut is made on that form, where an
  // accented letter counts once. A text within its limit comes back untouched, without the trip
  // back from the code page, and a negative limit cuts nothing.
  const std::string ansi = platform::VersAnsi(texte);
  return longueur >= 0 && ansi.size() > static_cast<std::size_t>(longueur)
             ? platform::DepuisAnsi(std::string_view(ansi).substr(0, static_cast<std::size_t>(longueur)))
             : std::string(texte);
}

// One reference list: its table, limits and the rule its code must meet (none: always good).
struct TListeReference {
  const TGenreTable* Libellee;  // a labelled list's kind, else nil
  std::int32_t LongueurCode, LongueurLibelle;
  bool Nouveau, GarderVides;
  bool (*Regle)(std::string_view code);
};

const TListeReference& listeDe(TListeSconet l) {
  using A = TAffZOK_ExportElevesSCONET;
  // One row per value of TListeSconet, in its order, since listeDe indexes without a search. A row
  // out of place would give a list the limits and the rule of another. The last two lists have no
  // limits because Valider takes no change for them.
  static const TListeReference listes[] = {
      {&GenreProfession, 2, 40, true, true, nullptr},
      {&GenreSituation, 2, 40, true, true, nullptr},
      {&GenreRegime, 2, 40, true, false, &A::CodeRegimeValide},
      {nullptr, 3, 30, true, false, &A::CodePaysListeValide},
      {nullptr, 5, 30, true, false, &A::CodeVilleValide},
      {&GenreProvenance, 1, 40, true, false, &A::CodeProvenanceValide},
      {nullptr, 0, 0, false, true, nullptr},
      {nullptr, 0, 0, false, true, nullptr},
  };
  return listes[static_cast<std::size_t>(l)];
}

TNetGenre* tableDe(TNetBase* base, TListeSconet l) {
  if (const TGenreTable* g = listeDe(l).Libellee) return TListeLibellee::Table(*g, base);
  switch (l) {
    case TListeSconet::Pays: return TPays::Table(base);
    case TListeSconet::Ville: return TVille::Table(base);
    case TListeSconet::Civilite: return TableCivilite(base);
    case TListeSconet::Etablissement: return TEtablissement::Table(base);
    default: return nullptr;
  }
}

// A labelled list's new record: its label and code written into a zeroed record.
bool creerLibellee(TNetBase* base, const TGenreTable& g, const std::string& libelle, const std::string& code) {
  // The model record takes the size its kind declares and starts at zero, so every field other
  // than the two texts is handed over as zero.
  std::vector<std::uint8_t> modele(g.TailleMemoire, 0);
  // The two fields are found by name because each kind has its own layout; Memoire is the field's
  // place in the record and Taille bounds the text written there.
  for (const TChampGenre& c : g.Champs) {
    const char* texte = nullptr;
    if (std::strcmp(c.Nom, "LibelleLong") == 0) texte = libelle.c_str();
    if (std::strcmp(c.Nom, "CodeGEP") == 0) texte = code.c_str();
    if (texte != nullptr) EcrireTexteCourt(modele.data() + c.Memoire, c.Taille, texte);
  }
  return TListeLibellee::CreerSurModele(g, base, modele.data(), nullptr);
}

}  // namespace

std::size_t TAffZOK_ExportElevesSCONET::Longueur(std::string_view texte) { return platform::VersAnsi(texte).size(); }

std::vector<std::string> TAffZOK_ExportElevesSCONET::CivilitesParDefaut() {
  std::vector<std::string> textes;
  for (const char* cle : {"WinCivilite/DefautM", "WinCivilite/DefautMme", "WinCivilite/DefautMlle"})
    textes.push_back(TraduireOuCle(cle));
  return textes;
}

bool TAffZOK_ExportElevesSCONET::CiviliteValide(std::string_view libelle) {
  for (const std::string& c : CivilitesParDefaut())
    if (c == libelle) return true;
  return false;
}

// Number 0 reads as an empty code, whose length no rule accepts, so a student without a regime
// fails; the country and the provenance below behave alike.
bool TAffZOK_ExportElevesSCONET::RegimeValide(TNetBase* base, std::uint32_t regime) {
  return CodeRegimeValide(Code(base, TListeSconet::Regime, regime));
}
bool TAffZOK_ExportElevesSCONET::PaysEleveValide(TNetBase* base, std::uint32_t pays) {
  return CodePaysEleveValide(Code(base, TListeSconet::Pays, pays));
}
bool TAffZOK_ExportElevesSCONET::ProvenanceValide(TNetBase* base, std::uint32_t provenance) {
  return CodeProvenanceValide(Code(base, TListeSconet::Provenance, provenance));
}
bool TAffZOK_ExportElevesSCONET::EtablissementValide(TNetBase* base, std::uint32_t etablissement) {
  return TEtablissement::Existe(base, etablissement);
}

std::uint8_t TAffZOK_ExportElevesSCONET::VerifierProfession(TNetBase* base, std::uint32_t profession,
                                                           std::uint32_t situation) {
  const std::size_t n = Longueur(Code(base, TListeSconet::Profession, profession));
  if (n != 1 && n != 2) return 1;
  return ExisteRelationProfessionSituation(base, profession, situation) ? 0 : 2;
}

std::uint8_t TAffZOK_ExportElevesSCONET::VerifierSituation(TNetBase* base, std::uint32_t situation,
                                                          std::uint32_t profession) {
  if (Longueur(Code(base, TListeSconet::Situation, situation)) != 1) return 1;
  // The relation is asked with the profession first, as in VerifierProfession, although this
  // method receives the situation first. Both are plain numbers, so a swap would compile and look
  // up the wrong pair.
  return ExisteRelationProfessionSituation(base, profession, situation) ? 0 : 2;
}

bool TAffZOK_ExportElevesSCONET::VerifierVilleNaissance(TNetBase* base, std::uint32_t ville, std::uint32_t pays) {
  // The country is recognised by its code, not its record number, and only once it is known to
  // exist. With code "100", a town code of 4 characters gives true, which means refused; the
  // town's label is not looked at in that case.
  if (pays != 0 && TPays::Existe(base, pays) && TPays::GetCode(base, pays) == "100")
    return !CodeVilleValide(TVille::GetCodeCommuneInsee(base, ville));
  // For another country or none the town code is free: a label of 32 characters passes, one of 33
  // or an empty one does not.
  const std::size_t n = Longueur(TVille::GetLibelle(base, ville));
  return n < 1 || n > 32;
}

std::string TAffZOK_ExportElevesSCONET::Libelle(TNetBase* base, TListeSconet l, std::uint32_t numero) {
  if (numero == 0) return {};
  if (const TGenreTable* g = listeDe(l).Libellee) return TListeLibellee::GetLibelle(*g, base, numero);
  std::string texte;
  switch (l) {
    case TListeSconet::Pays: return TPays::GetNom(base, numero);
    case TListeSconet::Ville: return TVille::GetLibelle(base, numero);
    case TListeSconet::Civilite: (void)LireTexteChampGenre(TableCivilite(base), numero, "Libelle", texte); return texte;
    case TListeSconet::Etablissement: return TEtablissement::GetNom(base, numero);
    default: return {};
  }
}

std::string TAffZOK_ExportElevesSCONET::Code(TNetBase* base, TListeSconet l, std::uint32_t numero) {
  if (numero == 0) return {};
  if (const TGenreTable* g = listeDe(l).Libellee) return TListeLibellee::GetCodeGEP(*g, base, numero);
  switch (l) {
    case TListeSconet::Pays: return TPays::GetCode(base, numero);
    case TListeSconet::Ville: return TVille::GetCodeCommuneInsee(base, numero);
    case TListeSconet::Etablissement: return TEtablissement::GetNumeroRNE(base, numero);
    default: return {};
  }
}

TypeTableInfosExportEleveSconet TAffZOK_ExportElevesSCONET::Remplir(TNetBase* base, TListeSconet l) {
  const TListeReference& d = listeDe(l);
  TypeTableInfosExportEleveSconet entrees;
  TNetGenre* table = tableDe(base, l);
  // The three civility lines exist whatever the table holds. With two of the defaults recorded,
  // the first two lines are filled in the order of the cursor and the third keeps number 0 and no
  // text.
  if (l == TListeSconet::Civilite) entrees.resize(3);
  if (d.Nouveau) entrees.push_back({0, {}, d.LongueurCode, TexteRessource(RS_Nouveau), d.LongueurLibelle, 0});
  if (table == nullptr || table->Curseur() == nullptr) return entrees;
  std::size_t civilites = 0;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), 3);
  while (TypeQo::CurseurSuivant(curseur)) {
    const std::uint32_t n = curseur.Numero;
    TypeAffSelecInfosSconet e{n, Code(base, l, n), d.LongueurCode, Libelle(base, l, n), d.LongueurLibelle, 0};
    if (l == TListeSconet::Civilite) {
      // A fourth matching record is left out, and lengths of 0 keep the line closed to editing.
      // The continue applies to every civility, since those kept are written into the lines
      // already there.
      if (civilites < 3 && CiviliteValide(e.Libelle)) entrees[civilites++] = {n, {}, 0, e.Libelle, 0, 0};
      continue;
    }
    if (e.Libelle.empty() && !d.GarderVides) continue;
    // Only the code on its own is judged here. Professions and situations have no rule in the
    // table because their check needs the other value of the pair, known to the window's model.
    if (d.Regle != nullptr && !d.Regle(e.Code)) e.Etat = 1;
    entrees.push_back(std::move(e));
  }
  return entrees;
}

std::uint32_t TAffZOK_ExportElevesSCONET::Valider(TNetBase* base, TListeSconet l, const TypeAffSelecInfosSconet& e) {
  const TListeReference& d = listeDe(l);
  if (!d.Nouveau) return 0;  // civilities and establishments take no change here
  TNetGenre* table = tableDe(base, l);
  if (table == nullptr) return 0;
  const std::string libelle = couper(e.Libelle, d.LongueurLibelle), code = couper(e.Code, d.LongueurCode);
  bool ok = true;
  if (e.Numero == 0) {
    if (const TGenreTable* g = d.Libellee)
      ok = creerLibellee(base, *g, libelle, code);
    else if (l == TListeSconet::Pays)
      ok = CreerPays(base, libelle, {}, code, nullptr);
    else {
      TypeVille v;
      EcrireTexteCourt(&v.Libelle, sizeof v.Libelle.Caracteres, libelle);
      EcrireTexteCourt(&v.CodeCommuneInsee, sizeof v.CodeCommuneInsee.Caracteres, code);
      ok = CreerVilleSurModele(base, v, nullptr);
    }
    // The creation gives back no number, so it is taken from the table's current record; nothing
    // may move the table between the two.
    return ok ? NumeroCourantTable(table) : 0;
  }
  const std::uint32_t n = e.Numero;
  // An order goes out only for a text that differs from the stored one, so an unchanged entry
  // sends none and still returns its number. The uncut text is compared: a town's label of 31
  // characters counts as changed even if its first 30 are those stored.
  const bool autreLibelle = Libelle(base, l, n) != e.Libelle, autreCode = Code(base, l, n) != e.Code;
  if (const TGenreTable* g = d.Libellee) {
    if (autreLibelle) ok = TListeLibellee::ModifierLibelleParNumero(*g, base, n, libelle, nullptr);
    if (autreCode) ok = TListeLibellee::ModifierCodeGEPParNumero(*g, base, n, code, nullptr);
  } else if (l == TListeSconet::Pays) {
    // The country orders name no record and act on the current one, hence the move to n first. The
    // second order repeats it so as not to depend on where the first left the table.
    if (autreLibelle) ok = table->AllerA(n) && ModifierNomPays(base, libelle, nullptr);
    if (autreCode) ok = table->AllerA(n) && ModifierCodePays(base, code, nullptr);
  } else {
    if (autreLibelle) ok = ModifierLibelleVilleNumero(base, n, libelle, nullptr);
    if (autreCode) ok = ModifierCodeCommuneInseeVilleNumero(base, n, code, nullptr);
  }
  return ok ? n : 0;
}

// ---- The pick windows

namespace {

constexpr TChaineDeRessource RS_Code{"FicheZOK_SaisiesExportSconet_RS_Code", "Code"};
constexpr TChaineDeRessource RS_Regime{"FicheZOK_SaisiesExportSconet_RS_Regime", "Régime"};
constexpr TChaineDeRessource RS_TitreRegime{"FicheZOK_SaisiesExportSconet_RS_TitreRegime", "Régime de l'élève"};
constexpr TChaineDeRessource RS_Pays{"FicheZOK_SaisiesExportSconet_RS_Pays", "Pays"};
constexpr TChaineDeRessource RS_TitrePays{"FicheZOK_SaisiesExportSconet_RS_TitrePays", "Sélectionnez un Pays"};
constexpr TChaineDeRessource RS_CodeCommune{"FicheZOK_SaisiesExportSconet_RS_CodeCommune", "Code Commune"};
constexpr TChaineDeRessource RS_Ville{"FicheZOK_SaisiesExportSconet_RS_Ville", "Ville"};
constexpr TChaineDeRessource RS_TitreVille{"FicheZOK_SaisiesExportSconet_RS_TitreVille", "Ville de naissance de l'élève"};
constexpr TChaineDeRessource RS_ExplicationVille{"FicheZOK_SaisiesExportSconet_RS_ExplicationVille",
                                                 "Le code commune est obligatoire si le pays de naissance est la France."};
constexpr TChaineDeRessource RS_Civilite{"FicheZOK_SaisiesExportSconet_RS_Civilite", "Civilité"};
constexpr TChaineDeRessource RS_TitreCivilite{"FicheZOK_SaisiesExportSconet_RS_TitreCivilite", "Civilité du responsable"};
constexpr TChaineDeRessource RS_Profession{"FicheZOK_SaisiesExportSconet_RS_Profession", "Profession"};
constexpr TChaineDeRessource RS_TitreProfession{"FicheZOK_SaisiesExportSconet_RS_TitreProfession",
                                                "Profession du responsable"};
constexpr TChaineDeRessource RS_Provenance{"FicheZOK_SaisiesExportSconet_RS_Provenance", "Provenance"};
constexpr TChaineDeRessource RS_TitreProvenance{"FicheZOK_SaisiesExportSconet_RS_TitreProvenance",
                                                "Provenance de l'élève"};
constexpr TChaineDeRessource RS_Situation{"FicheZOK_SaisiesExportSconet_RS_Situation", "Situation"};
constexpr TChaineDeRessource RS_TitreSituation{"FicheZOK_SaisiesExportSconet_RS_TitreSituation",
                                               "Situation du responsable"};
constexpr TChaineDeRessource RS_NumeroRNE{"FicheZOK_SaisiesExportSconet_RS_NumeroRNE", "Numero RNE"};
constexpr TChaineDeRessource RS_Etablissement{"FicheZOK_SaisiesExportSconet_RS_Etablissement", "Etablissement"};
constexpr TChaineDeRessource RS_TitreEtablissement{"FicheZOK_SaisiesExportSconet_RS_TitreEtablissement",
                                                   "Etablissement de l'élève"};

using TListeS = TListeSconet;
using TVerifS = TVerificationSconet;
// In the order of TListeSconet.
const TDescriptionSelecSconet descriptions[] = {
    {TListeS::Profession, RS_Code, RS_Profession, RS_TitreProfession, 40, 200, 1025, nullptr, TVerifS::Profession},
    {TListeS::Situation, RS_Code, RS_Situation, RS_TitreSituation, 40, 200, 1025, nullptr, TVerifS::Situation},
    {TListeS::Regime, RS_Code, RS_Regime, RS_TitreRegime, 40, 240, 1025, nullptr, TVerifS::Aucune},
    {TListeS::Pays, RS_Code, RS_Pays, RS_TitrePays, 40, 240, 1025, nullptr, TVerifS::Aucune},
    {TListeS::Ville, RS_CodeCommune, RS_Ville, RS_TitreVille, 80, 240, 1025, &RS_ExplicationVille, TVerifS::Ville},
    {TListeS::Provenance, RS_Code, RS_Provenance, RS_TitreProvenance, 40, 240, 1025, nullptr, TVerifS::Aucune},
    {TListeS::Civilite, RS_Code, RS_Civilite, RS_TitreCivilite, 0, 200, 1, nullptr, TVerifS::Aucune},
    {TListeS::Etablissement, RS_NumeroRNE, RS_Etablissement, RS_TitreEtablissement, 80, 200, 1, nullptr, TVerifS::Aucune},
};

}  // namespace

const TDescriptionSelecSconet& DescriptionSelecSconet(TListeSconet liste) {
  return descriptions[static_cast<std::size_t>(liste)];
}

TModeleSelecFormatSconet::TModeleSelecFormatSconet(TNetBase* base, TListeSconet liste, std::uint32_t contexte)
    : Base(base), Desc(&DescriptionSelecSconet(liste)), Contexte(contexte) {}

int TModeleSelecFormatSconet::Remplir(std::vector<int>& selection) {
  using A = TAffZOK_ExportElevesSCONET;
  // The entries are read afresh, so lines may have moved or gone; the choice is therefore found
  // again by record number and not by line.
  Elements = A::Remplir(Base, Desc->Liste);
  selection.clear();
  for (std::size_t i = 0; i < Elements.size(); ++i) {
    TypeAffSelecInfosSconet& e = Elements[i];
    if (Choisi != 0 && e.Numero == Choisi) selection = {static_cast<int>(i)};
    if (e.Numero == 0) continue;
    // This state replaces the one set while filling the list. A town without a code is first
    // marked 1 by its length rule, then goes back to 0 when the birth country is not "100" and its
    // label has 1 to 32 characters.
    switch (Desc->Verification) {
      case TVerifS::Profession: e.Etat = A::VerifierProfession(Base, e.Numero, Contexte); break;
      case TVerifS::Situation: e.Etat = A::VerifierSituation(Base, e.Numero, Contexte); break;
      case TVerifS::Ville: e.Etat = A::VerifierVilleNaissance(Base, e.Numero, Contexte) ? 1 : 0; break;
      case TVerifS::Aucune: break;
    }
  }
  return static_cast<int>(Elements.size());
}

bool TModeleSelecFormatSconet::Choisir(int ligne) {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= Elements.size()) return false;
  Choisi = Elements[static_cast<std::size_t>(ligne)].Numero;
  return true;
}

bool TModeleSelecFormatSconet::PeutEditer(int ligne, int& colonne, std::string& texte, int& longueur) const {
  // Bit 1024 marks an editable list: 1025 contains it, 1 does not, which closes the civilities and
  // the establishments.
  if ((Desc->Options & 1024) == 0 || ligne < 0 || static_cast<std::size_t>(ligne) >= Elements.size()) return false;
  const TypeAffSelecInfosSconet& e = Elements[static_cast<std::size_t>(ligne)];
  // The caller's column is changed, so the editor must open on the column given back, not the one
  // clicked.
  if (e.Numero == 0) colonne = 1;
  if (colonne != 0 && colonne != 1) return false;
  longueur = colonne == 0 ? e.LongueurCode : e.LongueurLibelle;
  texte = e.Numero == 0 ? std::string() : (colonne == 0 ? e.Code : e.Libelle);
  return longueur > 0;
}

int TModeleSelecFormatSconet::Saisir(int ligne, int colonne, const std::string& texte) {
  std::string avant;
  int longueur = 0;
  // PeutEditer may turn this copy of colonne from 0 to 1, and the text then goes to the label
  // below. An empty text is refused, so a code or label cannot be erased here.
  if (!PeutEditer(ligne, colonne, avant, longueur) || texte.empty() || texte == avant) return 2;
  TypeAffSelecInfosSconet e = Elements[static_cast<std::size_t>(ligne)];
  (colonne == 0 ? e.Code : e.Libelle) = texte;
  if (TAffZOK_ExportElevesSCONET::Valider(Base, Desc->Liste, e) == 0) return 2;
  // After a creation the line still has number 0, and the record gets a line of its own at the
  // next Remplir. A new regime starts with an empty code and is marked 1 there until its code is
  // typed.
  Elements[static_cast<std::size_t>(ligne)] = e;
  return 1;
}

TStyleSelecSconet TModeleSelecFormatSconet::Style(int ligne) const {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= Elements.size()) return {};
  // State 0 is bold, which includes "<Nouveau>" and the empty civilities, as Remplir leaves lines
  // numbered 0 unmarked; state 2 takes the default.
  switch (Elements[static_cast<std::size_t>(ligne)].Etat) {
    case 0: return {true, false, clBlack};
    case 1: return {false, true, clRed};
    default: return {false, false, TColor{0x00A5FF}};
  }
}

}  // namespace brevanor
