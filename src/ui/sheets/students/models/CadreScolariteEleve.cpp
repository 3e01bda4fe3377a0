/*
 * Edits a student's schooling data on a private copy, and turns that copy into an order only
 * through EnvoisScolariteEleve. Charger reads the record and fills the two lists; each edit then
 * changes the copy, with Modifie telling whether there is something to store and Validation
 * whether the button is enabled. The lists and the item conversions share one convention, item 0
 * meaning "none" with number 0.
 */
#include "ui/sheets/students/models/CadreScolariteEleve.h"

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/ElevesRecherche.h"
#include "ui/sheets/students/models/CopieEleve.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_cseTitre{"FicheZOK_EditionScolariteEleve_RS_Titre", "Information de scolarité pour %s"};
constexpr TChaineDeRessource RS_cseAucunMotif{"FicheZOK_EditionScolariteEleve_RS_AucunMotif", "Aucun motif de sortie"};
constexpr TChaineDeRessource RS_cseAucuneProvenance{"FicheZOK_EditionScolariteEleve_RS_AucuneProvenance",
                                                    "Aucune provenance"};

// The "none" entry goes in after the fill so that it is at index 0 whatever the labels are.
TListeGenre cseListe(const TGenreTable& genre, TNetBase* base, const TChaineDeRessource& aucun) {
  TListeGenre liste = TListeLibellee::RemplirListe(genre, base, false);
  liste.insert(liste.begin(), {TexteRessource(aucun), 0});
  return liste;
}

// Matches on the label, so two records with the same text both give the first one's item. A label
// absent from the list falls back to item 0.
int cseItem(const TListeGenre& liste, const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  if (numero == 0) return 0;
  const std::string libelle = TListeLibellee::GetLibelle(genre, base, numero);
  for (std::size_t i = 1; i < liste.size(); ++i)
    if (liste[i].first == libelle) return static_cast<int>(i);
  return 0;
}

// A negative item, such as -1 for no selection, gives 0 like item 0 or one past the end.
std::uint32_t cseNumero(const TListeGenre& liste, int item) {
  return item > 0 && static_cast<std::size_t>(item) < liste.size() ? liste[static_cast<std::size_t>(item)].second : 0;
}

}  // namespace

TModeleScolariteEleve::TModeleScolariteEleve(TNetBase* base) : Base(base) { Eleve = TEleve::Vierge(base); }

// For a missing student the copy becomes a blank record, but NumeroEleve still keeps the number
// asked for.
bool TModeleScolariteEleve::Charger(std::uint32_t eleve) {
  NumeroEleve = eleve;
  const bool existe = LireCopieEleve(Base, eleve, Eleve);
  Modifie = false;
  RemplirListes();
  Validation.Desactiver();
  return existe;
}

void TModeleScolariteEleve::RemplirListes() {
  Motifs = cseListe(GenreMotifSortie, Base, RS_cseAucunMotif);
  Provenances = cseListe(GenreProvenance, Base, RS_cseAucuneProvenance);
}

int TModeleScolariteEleve::ItemMotif() const { return cseItem(Motifs, GenreMotifSortie, Base, Eleve.MotifSortie); }
int TModeleScolariteEleve::ItemProvenance() const {
  return cseItem(Provenances, GenreProvenance, Base, Eleve.Provenance);
}

// The comparison must precede the assignment. Picking the same item again enables Validate but
// does not mark the copy as modified.
void TModeleScolariteEleve::Choisir(std::uint32_t& valeur, std::uint32_t nouvelle) {
  MarquerSi(Modifie, nouvelle != valeur);
  valeur = nouvelle;
  Validation.SignalerChangement();
}

void TModeleScolariteEleve::ChoisirMotif(int item) { Choisir(Eleve.MotifSortie, cseNumero(Motifs, item)); }
void TModeleScolariteEleve::ChoisirProvenance(int item) { Choisir(Eleve.Provenance, cseNumero(Provenances, item)); }

void TModeleScolariteEleve::ChoisirReference(std::uint32_t& valeur, std::uint32_t nouvelle) {
  if (nouvelle != valeur) {
    Modifie = true;
    valeur = nouvelle;
    Validation.SignalerChangement();
  }
  // Refilled even when the value is unchanged, since the reference editor may have altered the
  // records behind the lists.
  RemplirListes();
}

void TModeleScolariteEleve::ChoisirReferenceMotif(std::uint32_t motif) { ChoisirReference(Eleve.MotifSortie, motif); }
void TModeleScolariteEleve::ChoisirReferenceProvenance(std::uint32_t provenance) {
  ChoisirReference(Eleve.Provenance, provenance);
}

bool TModeleScolariteEleve::SaisirDateSortie(double date) {
  if (date == Eleve.DateSortieEtablissement) return false;
  Modifie = true;
  Eleve.DateSortieEtablissement = date;
  Validation.SignalerChangement();
  return true;
}

void TModeleScolariteEleve::EffacerDateSortie() {
  Eleve.DateSortieEtablissement = 0;
  Modifie = true;
  Validation.SignalerChangement();
}

std::string TModeleScolariteEleve::Titre() const {
  std::string texte = TexteRessource(RS_cseTitre);
  const std::size_t p = texte.find("%s");
  // A translated title without the placeholder is returned as it stands.
  if (p != std::string::npos) texte.replace(p, 2, eleve::GetPremierPrenomNom(Base, NumeroEleve));
  return texte;
}

TEnvoisCadre EnvoisScolariteEleve(TNetBase* base, std::uint32_t eleve, const TypeEleve& copie, bool modifie) {
  TEnvoisCadre envois;
  // An unmodified copy yields an empty list, so no order is sent. The lambda holds its own copy of
  // the record, which later edits in the frame do not reach.
  if (modifie)
    envois.push_back([base, eleve, copie](TResultatParCode** r) { return ModifierEleveSurCopie(base, eleve, copie, r); });
  return envois;
}

}  // namespace brevanor
