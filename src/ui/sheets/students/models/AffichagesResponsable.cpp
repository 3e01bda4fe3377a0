/*
 * Builds the texts and lists shown for guardians and their students, reading the base afresh on
 * each call. The selection's size first decides between a prompt, one guardian with the students
 * linked to them, and a bare count. Two functions then turn a student into text lines: one leaves
 * out lines that have no value, the other keeps a fixed layout. Students of several guardians are
 * merged through their positions in the table's display index, which both orders them and removes
 * repeats.
 */
#include "ui/sheets/students/models/AffichagesResponsable.h"

#include "containers/TypesIndex.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_afrResponsables{"FicAffInfosResponsable_RS_Responsables", "responsables"};
constexpr TChaineDeRessource RS_afrNee{"FicAffInfosResponsable_RS_Nee", "Née le"};
constexpr TChaineDeRessource RS_afrNe{"FicAffInfosResponsable_RS_Ne", "Né le"};
constexpr TChaineDeRessource RS_afrClasse{"FicAffInfosResponsable_RS_Classe", "Classe :"};
constexpr TChaineDeRessource RS_afrRedoublante{"FicAffInfosResponsable_RS_Redoublante", "Redoublante"};
constexpr TChaineDeRessource RS_afrRedoublant{"FicAffInfosResponsable_RS_Redoublant", "Redoublant"};
constexpr TChaineDeRessource RS_afrNumero{"FicAffInfosResponsable_RS_Numero", "N° "};
constexpr TChaineDeRessource RS_afrNumeroEleves{"FicAffElevesDeResponsable_RS_Numero", "N° : "};
// The students' display order: name, first name, birth date.
constexpr std::int32_t afrIndexAffichage = 3;

// A date of 0 means no date and gives an empty text, so callers can still build their line around
// it.
std::string afrDateCourte(double date) {
  return date != 0 ? platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date) : std::string();
}

// The class text comes from the student list's own column code, so both places word it alike; it
// may be empty.
std::string afrClasse(TNetBase* base, std::uint32_t eleve) {
  TLigneColonnesEleves ligne;
  ligne.Base = base;
  ligne.Eleve = eleve;
  return TexteCelluleColonneEleve(ligne, ColEleveClasse);
}

// If the translation produces nothing, the bare value is returned, so the information still shows
// without its wording.
std::string afrFormat(const char* cle, const std::string& valeur) {
  std::string texte;
  TraduireFormat(cle, {valeur}, texte);
  return texte.empty() ? valeur : texte;
}

}  // namespace

// The cast gives null for a null base or one of another kind, and both count as not managing
// students.
bool BaseGereEleves(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && LireChamp<ChampGestionEleves>(zok->Infos());
}

// Each of the three cases fills only its own fields and leaves the others at their defaults, so a
// caller must look at the state before using Responsable, Eleves or Message. With 3 guardians
// selected, Nombre is 3 and Mot the plural word, while Titre stays unset.
TAffichageInfosResponsable AffichageInfosResponsable(TNetBase* base, const std::vector<std::uint32_t>& selection) {
  TAffichageInfosResponsable a;
  const bool eleves = BaseGereEleves(base);
  if (selection.empty()) {
    a.Message = TraduireOuCle("FicAffInfosResponsableIdentSelectionnezResponsable");
    a.PanneauEleves = eleves;
    return a;
  }
  if (selection.size() == 1) {
    a.Etat = TEtatAffichageResponsable::Un;
    a.Responsable = selection.front();
    a.Eleves = TResponsablesEleve::ElevesDeResponsable(base, a.Responsable);
    a.Titre = TAccesResponsables::GetNomComplet(base, a.Responsable);
    a.Nombre = 1;
    a.PanneauEleves = eleves;
    return a;
  }
  a.Etat = TEtatAffichageResponsable::Plusieurs;
  a.Nombre = static_cast<int>(selection.size());
  a.Mot = TexteRessource(RS_afrResponsables);
  a.PanneauMessage = false;
  return a;
}

// The number of lines varies: name and birth line come first whenever the record is read, then
// class, repeated year and national number only when present. A student with just a class gives
// three lines, so callers can't find a line by its index after the second. An unreadable record
// gives no lines.
std::vector<std::string> LignesEleveDeResponsable(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  const bool fille = e.Sexe == 1;
  std::vector<std::string> lignes{eleve::GetPremierPrenomNom(base, eleve),
                                  TexteRessource(fille ? RS_afrNee : RS_afrNe) + " " + afrDateCourte(e.Date)};
  if (const std::string classe = afrClasse(base, eleve); !classe.empty())
    lignes.push_back(TexteRessource(RS_afrClasse) + " " + classe);
  if (e.InfosScolarite[0].Redoublant != 0)
    lignes.push_back(TexteRessource(fille ? RS_afrRedoublante : RS_afrRedoublant));
  if (const std::string numero = LireTexteCourt(&e.NumeroNational); !numero.empty())
    lignes.push_back(TexteRessource(RS_afrNumero) + numero);
  return lignes;
}

// Two guardians sharing a student yield the same position twice, and the second Ajouter is
// refused, so the student is returned once. A student with position 0 is not in the index and is
// left out.
std::vector<std::uint32_t> ElevesDesResponsables(TNetBase* base, const std::vector<std::uint32_t>& responsables) {
  TNetGenre* table = TEleve::Table(base);
  if (table == nullptr || table->Curseur() == nullptr) return {};
  // Positions in the display order, each once.
  TypeTableauIndices positions;
  positions.Initialiser();
  for (const std::uint32_t r : responsables)
    for (const std::uint32_t e : TResponsablesEleve::ElevesDeResponsable(base, r))
      if (const std::uint32_t p = TypeQo::PositionDeArticle(table->Curseur(), e, afrIndexAffichage); p != 0)
        (void)positions.Ajouter(p);  // false: already listed
  std::vector<std::uint32_t> eleves;
  // Positions only have meaning in the index that produced them, so this lookup must use the same
  // afrIndexAffichage as the search above.
  for (std::uint32_t k = 0; k < positions.Nombre(); ++k)
    if (const std::uint32_t e = TypeQo::ArticleALaPosition(table->Curseur(), positions.Elements()[k], afrIndexAffichage))
      eleves.push_back(e);
  return eleves;
}

// Unlike LignesEleveDeResponsable, this returns five entries for any student it can read, so each
// index keeps its meaning: entry 4 is the repeated-year text, empty when it doesn't apply.
std::vector<std::string> LignesElevesDesResponsables(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return {};
  return {LireTexteCourt(&e.Nom) + " " + LireTexteCourt(&e.Prenom),
          afrFormat("FicAffElevesDeResponsableNeLe", afrDateCourte(e.Date)),
          afrFormat("FicAffElevesDeResponsableClasse", afrClasse(base, eleve)),
          TexteRessource(RS_afrNumeroEleves) + LireTexteCourt(&e.NumeroNational),
          e.InfosScolarite[0].Redoublant != 0 ? TraduireOuCle("FicAffElevesDeResponsableRedoublant") : std::string()};
}

}  // namespace brevanor
