/*
 * Pairs each subject, teacher, class or group of the base with its GEP record, and builds the
 * texts, order, captions and hints a display needs to show them. A refresh rebuilds the rows, then
 * either sorts them afresh or replays the sort values kept from the last sort. Column names are
 * the keys that choose what a cell reads, and sort values and type-ahead work from those cell
 * texts. The selection is held as row indices, so whatever reorders the rows carries it over
 * through resource numbers. The free functions gather rows for the separate GEP displays and share
 * no state with the list.
 */
#include "exchange/gep/ListesCorrespondancesGEP.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/objects/Format.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/courses/Mef.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor::gep {

namespace {

using TColonneListeGEP = TListeCorrespondancesGEP::TColonne;

// The position of a column matters as well as its name: the default sort, the separator's
// replacement and the type-ahead take index 1 for subjects and index 0 for the other kinds as the
// name column. A column moved here must be moved there too, and a renamed one must be renamed in
// TexteCellule, ValeurTri and Bulle.
std::vector<TColonneListeGEP> listesColonnes(TGenreListeGEP genre, const std::string& administration) {
  const auto gep = [&](const char* cle) { return TraduireOuCle(cle) + " " + administration; };
  const std::string nom = TraduireOuCle("FicGepTitreListeNomRessource");
  switch (genre) {
    case TGenreListeGEP::Matieres: {
      const std::string base = TraduireOuCle("FicGepTitreListeMatieresZoK");
      const std::string code = TraduireOuCle("FicGepTitreListeCodeMatiere");
      const std::string libelle = TraduireOuCle("FicGepTitreListeLibelleMatiere");
      return {{"ColMatiereCodeGep", base, code},
              {"ColMatiereLibelleGep", base, libelle},
              {"ColMatiereSeparateur", "", "", false, true},
              {"ColMatiereCodeMatiereGEP", gep("FicGepTitreListeMatieres"), code, true},
              {"ColMatiereLibelleMatiereGEP", gep("FicGepTitreListeMatieres"), libelle, true}};
    }
    case TGenreListeGEP::Professeurs:
      return {{"ColProfNomEtPrenom", TraduireOuCle("FicGepTitreListeProfesseursZoK"), nom},
              {"ColProfSeparateur", "", "", false, true},
              {"ColProfNomProfesseurGEP", gep("FicGepTitreListeProfesseurs"), nom, true},
              {"ColProfPrenomProfesseurGEP", gep("FicGepTitreListeProfesseurs"),
               TraduireOuCle("FicGepTitreListePrenomRessource"), true}};
    case TGenreListeGEP::Classes:
      return {{"ColClasseNom", TraduireOuCle("FicGepTitreListeClassesZoK"), nom},
              {"ColClassesSeparateur", "", "", false, true},
              {"ColClasseNomDivisionGEP", gep("FicGepTitreListeClasses"), nom, true}};
    case TGenreListeGEP::Groupes:
      return {{"ColGroupeNom", TraduireOuCle("FicGepTitreListeGroupesZoK"), nom},
              {"ColGroupesSeparateur", "", "", false, true},
              {"ColGroupeNomGroupeGEP", gep("FicGepTitreListeGroupes"), nom, true}};
  }
  return {};
}

// The result may be null, so callers test it before walking the table.
TNetGenre* listesTable(TNetBase* base, TGenreListeGEP genre) {
  switch (genre) {
    case TGenreListeGEP::Matieres:
      return TMatiere::Table(base);
    case TGenreListeGEP::Professeurs:
      return TAccesProfesseurs::Table(base);
    case TGenreListeGEP::Classes:
      return TAccesClasses::Table(base);
    case TGenreListeGEP::Groupes:
      return TAccesGroupes::Table(base);
  }
  return nullptr;
}

// The number of the kind's empty record, which Actualiser leaves out of the rows and
// NombreRessources takes off the count; 0 stands for no such record.
std::uint32_t listesVide(TNetBase* base, TGenreListeGEP genre) {
  switch (genre) {
    case TGenreListeGEP::Matieres:
      return TMatiere::NumeroVide(base);
    case TGenreListeGEP::Professeurs:
      return TAccesProfesseurs::NumeroVide(base);
    case TGenreListeGEP::Classes:
      return TAccesClasses::NumeroVide(base);
    case TGenreListeGEP::Groupes:
      return TAccesGroupes::NumeroVide(base);
  }
  return 0;
}

// The rows in the order of their sort values (stable: equal values keep their order).
void listesOrdonner(std::vector<std::pair<std::int64_t, TListeCorrespondancesGEP::TLigne>>& cles,
                    std::vector<TListeCorrespondancesGEP::TLigne>& lignes) {
  std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Overwrites the rows in place without resizing them, so lignes must hold at least as many rows
  // as cles; both callers build cles from those same rows.
  for (std::size_t l = 0; l < cles.size(); ++l) lignes[l] = cles[l].second;
}

}  // namespace

namespace {

// The row of the key found, else a new one made by nouvelle; the link's mode merged into it.
template <class Cle, class Nouvelle>
void listesFusionnerModalite(std::vector<TDetailGEP>& details, const Cle& cle, std::uint8_t modalite,
                             const Nouvelle& nouvelle) {
  // The key is a predicate, so each caller decides what makes two links one row: the MEF for a
  // subject's detail, the subject code for a division's.
  auto it = std::find_if(details.begin(), details.end(), cle);
  if (it == details.end()) {
    details.push_back(nouvelle());
    it = details.end() - 1;
  }
  // Each mode sets its own bit: links of modes 0 and 3 leave 1 + 8 = 9. The field has eight bits,
  // so the mode must be at most 7, which listesLiens ensures for both callers.
  it->Modalites = static_cast<std::uint8_t>(it->Modalites | (1u << modalite));
}

// The links of a GEP subject and a GEP MEF whose election mode is a mode.
std::vector<TypeRelationMatiereMEFGEP> listesLiens(TNetBase* base, const std::vector<std::uint32_t>& relations) {
  std::vector<TypeRelationMatiereMEFGEP> liens;
  for (std::uint32_t r : relations) {
    TypeRelationMatiereMEFGEP lien;
    // A link that cannot be read is skipped, and so is one with a mode above 7, which would have
    // no bit in Modalites.
    if (TRelationMatiereMEFGEP::LireArticle(base, r, lien) && lien.ModaliteDElection <= 7) liens.push_back(lien);
  }
  return liens;
}

}  // namespace

// Several links to the same MEF end in one row that carries all their modes.
std::vector<TDetailGEP> DetailsMatiereGEP(TNetBase* base, std::uint32_t matiereGEP) {
  std::vector<TDetailGEP> details;
  const std::vector<std::uint32_t> relations = TRelationMatiereMEFGEP::ListeDeMatiereGEP(base, matiereGEP);
  for (const TypeRelationMatiereMEFGEP& lien : listesLiens(base, relations))
    listesFusionnerModalite(
        details, [&](const TDetailGEP& d) { return d.Element == lien.MEFGEP; }, lien.ModaliteDElection, [&] {
          TDetailGEP d;
          // The row exists from its number alone: the results of the two text reads that follow
          // are ignored, so a failed read does not remove it.
          d.Element = lien.MEFGEP;
          (void)LireTexteChampGenre(TableMEFGEP(base), lien.MEFGEP, "Code", d.Code);
          (void)LireTexteChampGenre(TableMEFGEP(base), lien.MEFGEP, "Code2", d.Texte);
          return d;
        });
  // Each MEF number occurs once after the merge, so an unstable sort still gives a single possible
  // order.
  std::sort(details.begin(), details.end(), [](const auto& a, const auto& b) { return a.Element < b.Element; });
  return details;
}

namespace {

using TVisiteurListesGEP = std::function<bool(std::uint32_t)>;

// The records a walk of the establishment visits, in its order.
std::vector<std::uint32_t> listesRecueillir(const std::function<bool(const TVisiteurListesGEP&)>& parcourir) {
  std::vector<std::uint32_t> numeros;
  (void)parcourir([&](std::uint32_t n) {
    // The visitor answers false for every record and the walk's own result is dropped, so an
    // establishment without records simply gives an empty list.
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

}  // namespace

std::vector<std::uint32_t> MatieresGEPDEtablissement(TNetBase* base, std::uint32_t etablissement) {
  return listesRecueillir(
      [&](const TVisiteurListesGEP& v) { return TMatiereGEP::ParcourirDEtablissement(base, etablissement, v); });
}

std::vector<std::uint32_t> ProfesseursGEPDEtablissement(TNetBase* base, std::uint32_t etablissement) {
  return listesRecueillir(
      [&](const TVisiteurListesGEP& v) { return TProfesseurGEP::ParcourirDEtablissement(base, etablissement, v); });
}

std::vector<std::uint32_t> ClassesGEPDEtablissement(TNetBase* base, std::uint32_t etablissement) {
  std::vector<std::uint32_t> classes = listesRecueillir([&](const TVisiteurListesGEP& v) {
    return TDivisionGEP::PourChaqueDivisionDEtablissement(base, etablissement, v);
  });
  // The walk also hands over divisions that are parts of others; they are removed afterwards,
  // which leaves the order of the rest unchanged.
  std::erase_if(classes, [&](std::uint32_t d) { return TDivisionGEP::GetPartie(base, d); });
  return classes;
}

namespace {

// The GEP MEFs of a division, in the order of its links.
std::vector<std::uint32_t> listesMEFDeDivision(TNetBase* base, std::uint32_t division) {
  std::vector<std::uint32_t> mefs;
  TNetGenre* liens = TableRelationDivisionMEFGEP(base);
  // Without a link table the division counts as having no MEF, and both users of this list then
  // return an empty result.
  if (liens == nullptr) return mefs;
  for (std::uint32_t r : RelationsDeDivision(base, division)) {
    std::uint32_t mef = 0;
    // A link whose MEF number is unreadable or 0 is passed over, so callers receive only nonzero
    // numbers. A MEF linked twice appears twice.
    if (LireNombreChampGenre(liens, r, "NumeroMEF", mef) && mef != 0) mefs.push_back(mef);
  }
  return mefs;
}

}  // namespace

std::string CodesMEFDivisionGEP(TNetBase* base, std::uint32_t division) {
  std::string texte;
  for (std::uint32_t mef : listesMEFDeDivision(base, division)) {
    std::string code;
    // The test comes before the separator is added, so a MEF without a readable code leaves no
    // stray ", " in the text.
    if (!LireTexteChampGenre(TableMEFGEP(base), mef, "Code", code)) continue;
    if (!texte.empty()) texte += ", ";
    texte += code;
  }
  return texte;
}

// Goes from the division to its MEFs, then from each MEF to the subjects linked to it, merging as
// it goes.
std::vector<TDetailGEP> DetailsDivisionGEP(TNetBase* base, std::uint32_t division) {
  std::vector<TDetailGEP> details;
  for (std::uint32_t mef : listesMEFDeDivision(base, division))
    for (const TypeRelationMatiereMEFGEP& lien : listesLiens(base, TRelationMatiereMEFGEP::ListeDeMEF(base, mef))) {
      // A link without a subject has no code to be grouped under.
      if (lien.MatiereGEP == 0) continue;
      const std::string code = TMatiereGEP::GetCode(base, lien.MatiereGEP);
      // Rows are matched on the code, not on the subject number: if subjects 4 and 9 share a code
      // and 4 comes first, the row keeps number 4 and its label, and the modes of 9 are added to
      // it. A new row starts with no mode because the merge sets the bit just after.
      listesFusionnerModalite(
          details, [&](const TDetailGEP& d) { return d.Code == code; }, lien.ModaliteDElection,
          [&] { return TDetailGEP{lien.MatiereGEP, code, LibelleMatiereGEP(base, lien.MatiereGEP), 0}; });
    }
  // Codes that differ but compare equal in the locale's order stay in the order in which they were
  // met.
  std::stable_sort(details.begin(), details.end(),
                   [](const auto& a, const auto& b) { return platform::ComparerTexteLocale(a.Code, b.Code) < 0; });
  return details;
}

std::vector<TLigneGroupeGEP> LignesGroupesGEP(TNetBase* base, std::uint32_t etablissement) {
  std::vector<TLigneGroupeGEP> lignes;
  for (std::uint32_t h : listesRecueillir([&](const TVisiteurListesGEP& v) {
         return PourChaqueGroupeGEPDEtablissement(base, etablissement, v);
       })) {
    // Flattens two levels into one list: group 12 with divisions 5 and 8 gives {12, false}, {5,
    // true}, {8, true}. Element numbers come from two different tables, so they mean nothing
    // without EstDivision.
    lignes.push_back({h, false});
    for (std::uint32_t d : DivisionsDuGroupeGEP(base, h)) lignes.push_back({d, true});
  }
  return lignes;
}

std::string TexteLigneGroupeGEP(TNetBase* base, const TLigneGroupeGEP& ligne) {
  if (!ligne.EstDivision) {
    TypeGroupeGEP h;
    // A group that cannot be read gives an empty text.
    return LireGroupeGEP(base, ligne.Element, h) ? LireTexteCourt(&h.Nom) : std::string();
  }
  if (!TDivisionGEP::GetPartie(base, ligne.Element)) return TDivisionGEP::GetNom(base, ligne.Element);
  std::string texte = "      ";
  if (const std::int32_t effectif = TDivisionGEP::GetEffectif(base, ligne.Element); effectif != 0)
    texte += std::to_string(effectif) + " ";
  texte += TraduireOuCle("FicGepelevesDe");
  // Without a parent the text stops after the translated words.
  if (const std::uint32_t parente = TDivisionGEP::DivisionParente(base, ligne.Element); parente != 0)
    texte += TDivisionGEP::GetNom(base, parente);
  return texte;
}

std::int64_t ValeurTriLibelle(const std::string& libelle) {
  // Converted first so that an accented letter of the code page counts as one character and not as
  // several UTF-8 bytes.
  const std::string ansi = platform::VersAnsi(libelle);
  std::int64_t valeur = 0;
  // "MATH" has the codes 77, 65, 84 and 72 and gives 77,000,000 + 650,000 + 8,400 + 72 =
  // 77,658,472. Four bytes of 255 give 257,575,755, well below the 32-bit maximum that ValeurTri
  // uses for rows sorted last. An empty label gives 0. The cast to unsigned char keeps codes above
  // 127 from counting as negative.
  std::int64_t poids = 1000000;
  for (std::size_t i = 0; i < 4 && i < ansi.size(); ++i, poids /= 100)
    valeur += static_cast<std::int64_t>(static_cast<unsigned char>(ansi[i])) * poids;
  return valeur;
}

TListeCorrespondancesGEP::TListeCorrespondancesGEP(TNetBase* base, TGenreListeGEP genre, std::uint32_t etablissement,
                                                   std::string nomAdministration)
    : Base(base), Genre(genre), Etablissement(etablissement), NomAdministration(std::move(nomAdministration)) {
  // Reads the member and not the parameter, whose content has already been moved away. The list
  // has its columns from here on, but no rows until Actualiser is called.
  Colonnes_ = listesColonnes(genre, NomAdministration);
  // The name column is the first sort; TriMarque_ starts true, so the first refresh computes real
  // sort values.
  ColonneTri_ = Genre == TGenreListeGEP::Matieres ? 1 : 0;
}

// The establishment takes part only for subjects and teachers; a class or a group carries its
// single GEP number itself. 0 means no link, and a class that cannot be read counts as unlinked.
std::uint32_t TListeCorrespondancesGEP::GEPDe(std::uint32_t ressource) const {
  switch (Genre) {
    case TGenreListeGEP::Matieres:
      return MatiereGEPDeMatiere(Base, ressource, Etablissement);
    case TGenreListeGEP::Professeurs:
      return TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(Base, ressource, Etablissement);
    case TGenreListeGEP::Classes: {
      TypeClasse c;
      return TAccesClasses::LireArticle(Base, ressource, c) ? c.DivisionGEP : 0;
    }
    case TGenreListeGEP::Groupes:
      return TAccesGroupes::GetGroupeGEP(Base, ressource);
  }
  return 0;
}

std::uint32_t TListeCorrespondancesGEP::NombreRessources() const {
  TNetGenre* table = listesTable(Base, Genre);
  if (table == nullptr) return 0;
  const auto n = static_cast<std::uint32_t>(NumerosSelonIndex(table, 1).size());
  // The empty record is in the index too: 41 numbers give 40 resources. The test on n keeps the
  // unsigned subtraction from wrapping on an empty table.
  return listesVide(Base, Genre) != 0 && n > 0 ? n - 1 : n;
}

void TListeCorrespondancesGEP::Actualiser() {
  // Selected rows are noted as resource numbers while the old rows still exist, since an index
  // means nothing once the rows are rebuilt.
  std::vector<std::uint32_t> choisies;
  for (std::uint32_t l : Selection_)
    if (l < Lignes_.size()) choisies.push_back(Lignes_[l].Ressource);
  Lignes_.clear();
  TNetGenre* table = listesTable(Base, Genre);
  const std::uint32_t vide = listesVide(Base, Genre);
  if (table != nullptr)
    for (std::uint32_t r : NumerosSelonIndex(table, 1))
      if (r != vide) Lignes_.push_back({r, GEPDe(r)});
  // On a GEP column without the mark the old values are replayed, so a row whose link has just
  // changed elsewhere does not jump away. A column of the base is sorted afresh whatever the mark
  // says.
  if (TriMarque_ || !Colonnes_[ColonneTri_].GEP) {
    Trier(ColonneTri_);
  } else {
    // The kept values; a resource new since the last sort gets its own.
    std::vector<std::pair<std::int64_t, TLigne>> cles;
    // All values are gathered before any row moves, because ValeurTri finds its row by index and
    // ranks it among the current rows.
    for (std::uint32_t l = 0; l < Lignes_.size(); ++l) {
      const auto it = std::find_if(ValeursTri_.begin(), ValeursTri_.end(),
                                   [&](const auto& v) { return v.first == Lignes_[l].Ressource; });
      // The value found for a new resource is not added to ValeursTri_, so it is computed again at
      // each such refresh until the next Trier.
      cles.emplace_back(it != ValeursTri_.end() ? it->second : ValeurTri(ColonneTri_, l), Lignes_[l]);
    }
    listesOrdonner(cles, Lignes_);
  }
  // The mark serves for one refresh, whichever branch was taken.
  TriMarque_ = false;
  Selection_.clear();
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l)
    if (std::find(choisies.begin(), choisies.end(), Lignes_[l].Ressource) != choisies.end()) Selection_.push_back(l);
}

std::string TListeCorrespondancesGEP::TexteCellule(std::uint32_t colonne, std::uint32_t ligne) const {
  // These guards run from the general to the particular: bounds, separator, then a GEP column on
  // an unlinked row. After them, each branch on a GEP column can count on a nonzero l.GEP.
  if (ligne >= Lignes_.size() || colonne >= Colonnes_.size()) return {};
  const TLigne& l = Lignes_[ligne];
  const std::string& nom = Colonnes_[colonne].Nom;
  if (Colonnes_[colonne].Separateur) return {};
  if (Colonnes_[colonne].GEP && l.GEP == 0) return {};
  if (nom == "ColMatiereCodeGep") return TMatiere::GetCode(Base, l.Ressource);
  if (nom == "ColMatiereLibelleGep") return TMatiere::LibelleDe(Base, l.Ressource);
  if (nom == "ColMatiereCodeMatiereGEP") return TMatiereGEP::GetCode(Base, l.GEP);
  if (nom == "ColMatiereLibelleMatiereGEP") return LibelleMatiereGEP(Base, l.GEP);
  if (nom == "ColProfNomEtPrenom") {
    std::string texte = TAccesProfesseurs::GetNom(Base, l.Ressource);
    const std::string prenom = TAccesProfesseurs::GetPrenom(Base, l.Ressource);
    // The blank is added only before an existing first name, so the name never ends with a space.
    return prenom.empty() ? texte : texte + " " + prenom;
  }
  if (nom == "ColProfNomProfesseurGEP") return TProfesseurGEP::GetNom(Base, l.GEP);
  if (nom == "ColProfPrenomProfesseurGEP") return TProfesseurGEP::GetPrenom(Base, l.GEP);
  if (nom == "ColClasseNom") return TAccesClasses::GetNom(Base, l.Ressource);
  if (nom == "ColClasseNomDivisionGEP") return TDivisionGEP::GetNom(Base, l.GEP);
  if (nom == "ColGroupeNom") return TAccesGroupes::GetNom(Base, l.Ressource);
  if (nom == "ColGroupeNomGroupeGEP") {
    TypeGroupeGEP h;
    return LireGroupeGEP(Base, l.GEP, h) ? LireTexteCourt(&h.Nom) : std::string();
  }
  return {};
}

std::string TListeCorrespondancesGEP::TexteCompteur() const {
  // The first figure dates from the last refresh while the second is counted in the table now, so
  // they can differ until Actualiser runs: 38 rows and 40 resources read "38 / 40".
  return std::to_string(Lignes_.size()) + " / " + std::to_string(NombreRessources());
}

std::string TListeCorrespondancesGEP::Titre() const {
  return Formater(TraduireOuCle("WinArborescenceListeGEPSCONET"), {NomAdministration});
}

bool TListeCorrespondancesGEP::LectureSeule() const {
  // Only a TNetBaseZoK can report itself read-only; for a base of another class the cast gives
  // null and the list counts as writable.
  const auto* zok = dynamic_cast<const TNetBaseZoK*>(Base);
  return zok != nullptr && zok->EstEnLectureSeule();
}

void TListeCorrespondancesGEP::Selectionner(const std::vector<std::uint32_t>& lignes) {
  Selection_.clear();
  // Indices past the last row are dropped; the others keep the order given, repeats included.
  for (std::uint32_t l : lignes)
    if (l < Lignes_.size()) Selection_.push_back(l);
}

void TListeCorrespondancesGEP::SetEtablissement(std::uint32_t etablissement) {
  // The mark must be set before Actualiser, which uses it up, and the new number stored before it
  // too, since GEPDe reads it. The same establishment given again still refreshes the rows, but a
  // GEP column keeps its kept order.
  if (etablissement != Etablissement) MarquerTri();  // other GEP records: other sort values
  Etablissement = etablissement;
  Actualiser();
}

std::vector<std::uint32_t> EtablissementsDeLaBase(TNetBase* base) {
  std::vector<std::uint32_t> etablissements;
  const std::uint32_t n = TEtablissement::NombreArticles(base);
  // Ranks run from 0 to n - 1. Each search positions the table and NumeroCourant then reads the
  // record reached, so the two calls must stay together; a rank not found is skipped.
  for (std::uint32_t rang = 0; rang < n; ++rang)
    if (TEtablissement::ChercherParRang(base, static_cast<std::int32_t>(rang)))
      etablissements.push_back(TEtablissement::NumeroCourant(base));
  return etablissements;
}

bool TListeCorrespondancesGEP::AvecLiensElevesGEP() const {
  return Genre == TGenreListeGEP::Groupes && TRelationGroupeEleveGEP::Nombre(Base) != 0;
}

TListeCorrespondancesGEP::TEnsemblesAffectation TListeCorrespondancesGEP::EnsemblesAffectation() const {
  TEnsemblesAffectation e;
  // The other kinds get three empty lists.
  if (Genre != TGenreListeGEP::Groupes) return e;
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l) {
    const std::uint32_t g = Lignes_[l].Ressource;
    // The link is read from the base again instead of from the row, which may be older than the
    // last change of link.
    if (g == 0 || TAccesGroupes::GetGroupeGEP(Base, g) == 0) continue;
    e.Tous.push_back(g);
    if (EstExtraitGenre(Base, 1, g)) e.Extraction.push_back(g);
    // Compares row indices, as Selection_ holds those and not resources. One group can be in all
    // three lists.
    if (std::find(Selection_.begin(), Selection_.end(), l) != Selection_.end()) e.Selection.push_back(g);
  }
  return e;
}

bool TListeCorrespondancesGEP::BoutonCorrespondanceActif() const {
  return Selection_.size() == 1 && !LectureSeule();
}

std::string TListeCorrespondancesGEP::LegendeBoutonCorrespondance() const {
  // Chooses between the caption for changing a link and the one for making it; an empty selection
  // takes the latter.
  bool lie = !Selection_.empty();
  for (std::uint32_t l : Selection_) lie = lie && Lignes_[l].GEP != 0;
  // Groups may be several, provided that all are linked; the other kinds need exactly one row. Two
  // linked groups thus get the "MettreAJour" key, while two linked subjects get the
  // "MettreCorrespondance" one.
  if (Genre != TGenreListeGEP::Groupes) lie = Selection_.size() == 1 && lie;
  const char* cle = nullptr;
  switch (Genre) {
    case TGenreListeGEP::Matieres:
      cle = lie ? "FicListeGEPMatiereMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecMatiere";
      break;
    case TGenreListeGEP::Professeurs:
      cle = lie ? "FicListeGEPProfesseurMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecProf";
      break;
    case TGenreListeGEP::Classes:
      cle = lie ? "FicListeGEPClasseMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecClasse";
      break;
    case TGenreListeGEP::Groupes:
      cle = lie ? "FicListeGEPGroupeMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecGroupe";
      break;
  }
  return TraduireOuCle(cle) + " " + NomAdministration;
}

std::int64_t TListeCorrespondancesGEP::ValeurTri(std::uint32_t colonne, std::uint32_t ligne) const {
  if (ligne >= Lignes_.size() || colonne >= Colonnes_.size()) return 0;
  const TColonne& c = Colonnes_[colonne];
  // Larger than any rank or label value, so unlinked rows gather at the end and the stable sort
  // keeps their order among themselves.
  if (c.GEP && Lignes_[ligne].GEP == 0) return std::numeric_limits<std::int32_t>::max();
  const std::string texte = TexteCellule(colonne, ligne);
  if (c.Nom == "ColMatiereLibelleMatiereGEP") {
    const std::int64_t v = ValeurTriLibelle(texte);
    // 0 comes from an empty label, which would otherwise sort first; it is sent to the end with
    // the unlinked rows.
    return v == 0 ? std::numeric_limits<std::int32_t>::max() : v;
  }
  // The rank of the text among the rows' texts of the column.
  std::int64_t rang = 0;
  // Counts the rows whose text is strictly smaller, so equal texts share a rank: A, B, B, C give
  // 0, 1, 1, 3. Each call reads the cell of every other row, which makes a full sort quadratic in
  // the number of rows.
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l)
    if (l != ligne && platform::ComparerTexteLocale(TexteCellule(colonne, l), texte) < 0) ++rang;
  return rang;
}

void TListeCorrespondancesGEP::Trier(std::uint32_t colonne) {
  if (colonne >= Colonnes_.size()) return;
  // Replaced before it is stored, so ColonneTri_ never designates the separator.
  if (Colonnes_[colonne].Separateur) colonne = Genre == TGenreListeGEP::Matieres ? 1 : 0;
  ColonneTri_ = colonne;
  std::vector<std::uint32_t> choisies;
  for (std::uint32_t l : Selection_) choisies.push_back(Lignes_[l].Ressource);
  std::vector<std::pair<std::int64_t, TLigne>> cles;
  // Values are computed for all rows before the reordering, as ranks depend on the rows and
  // indices in place.
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l) cles.emplace_back(ValeurTri(colonne, l), Lignes_[l]);
  listesOrdonner(cles, Lignes_);
  // Kept by resource and not by row, so that a later refresh can find them whatever order the
  // table then gives.
  ValeursTri_.clear();
  for (const auto& [valeur, ligne] : cles) ValeursTri_.emplace_back(ligne.Ressource, valeur);
  // Rebuilt by walking the sorted rows, so the selection comes out in ascending row order.
  Selection_.clear();
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l)
    if (std::find(choisies.begin(), choisies.end(), Lignes_[l].Ressource) != choisies.end()) Selection_.push_back(l);
}

}  // namespace brevanor::gep

namespace brevanor::gep {

namespace {

// The base's name column of a kind (the subjects' name, else the first column).
std::uint32_t listesColonneNom(TGenreListeGEP genre) { return genre == TGenreListeGEP::Matieres ? 1 : 0; }

// Whether the text begins with the prefix, case aside.
bool listesCommencePar(const std::string& texte, std::string_view prefixe) {
  // Counted in characters, not bytes, so an accented letter is not cut in two. A text shorter than
  // the prefix gives a shorter piece, which does not compare equal.
  const std::size_t n = platform::NombreCaracteres(prefixe);
  return platform::ComparerTexteLocale(platform::PremiersCaracteres(texte, n), prefixe) == 0;
}

}  // namespace

std::vector<std::uint32_t> TListeCorrespondancesGEP::RessourcesChoisies() const {
  std::vector<std::uint32_t> ressources;
  for (std::uint32_t l : Selection_) ressources.push_back(Lignes_[l].Ressource);
  return ressources;
}

void TListeCorrespondancesGEP::SelectionnerRessources(const std::vector<std::uint32_t>& ressources) {
  Selection_.clear();
  // Walks the rows rather than the given list: each matching row is taken once and in row order,
  // even if a resource is given twice.
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l)
    if (std::find(ressources.begin(), ressources.end(), Lignes_[l].Ressource) != ressources.end())
      Selection_.push_back(l);
}

std::uint32_t TListeCorrespondancesGEP::LigneTapee(std::string_view texte) const {
  const auto n = static_cast<std::uint32_t>(Lignes_.size());
  // An empty prefix would match the first row, so it is answered as no match.
  if (texte.empty()) return n;
  const std::uint32_t colonne = listesColonneNom(Genre);
  for (std::uint32_t l = 0; l < n; ++l)
    if (listesCommencePar(TexteCellule(colonne, l), texte)) return l;
  return n;
}

std::uint32_t TListeCorrespondancesGEP::LigneSuivanteSansLien(std::uint32_t ligne) const {
  const auto n = static_cast<std::uint32_t>(Lignes_.size());
  // The search does not go back to the top: from the last row the answer is the number of rows,
  // even if an earlier row is unlinked.
  for (std::uint32_t l = ligne + 1; l < n; ++l)
    if (Lignes_[l].GEP == 0) return l;
  return n;
}

std::string TListeCorrespondancesGEP::Bulle(std::uint32_t colonne, std::uint32_t ligne) const {
  if (ligne >= Lignes_.size() || colonne >= Colonnes_.size()) return {};
  const std::string& nom = Colonnes_[colonne].Nom;
  if (nom == "ColMatiereLibelleMatiereGEP") {
    const std::uint32_t g = Lignes_[ligne].GEP;
    if (g == 0) return {};
    const std::string longue = TMatiereGEP::GetLibelleLong(Base, g);
    // The short label stands in when the GEP subject has no long one.
    return longue.empty() ? TMatiereGEP::GetLibelle(Base, g) : longue;
  }
  const bool nomBase = colonne == listesColonneNom(Genre);
  const bool nomGEP = nom == "ColProfNomProfesseurGEP" || nom == "ColClasseNomDivisionGEP" || nom == "ColGroupeNomGroupeGEP";
  // The code columns of subjects and the first name of a GEP teacher therefore have no hint. An
  // unlinked row has none on a GEP name column either, its cell text being empty.
  return nomBase || nomGEP ? TexteCellule(colonne, ligne) : std::string();
}

}  // namespace brevanor::gep
