// The wishes display's rules.
#include "meetings/ui/meetings/models/SouhaitsRencontre.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/DesideratasRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Works out the layout of the wishes list from the kind of person and the number selected, then
// derives everything else from it. The layout decides the columns and their order, the long or
// short level titles and the header cells that are merged. SaisieRapideSouhaits uses the same
// layout to choose which of the two wishes a click on a level changes. The titles assume the
// column order built here, since merged headers name a first and a last column.
TDispositionSouhaitsRencontre DispositionSouhaitsRencontre(std::uint8_t genre, std::size_t selectionnes) {
  TDispositionSouhaitsRencontre d;
  d.Professeur = genre == GenreProfesseursRencontre;
  const bool famille = genre == GenreElevesRencontre || genre == GenreResponsablesRencontre;
  d.PlusieursPersonnes = famille && selectionnes >= 2;
  // One selected guardian already gets the student column, while students need two selected. So
  // one guardian gives ColNomEleve then ColNomProfesseur, and two students give ColNomEleve,
  // ColResponsable, ColNomProfesseur.
  d.ColonneEleve = (genre == GenreElevesRencontre && selectionnes >= 2) ||
                   (genre == GenreResponsablesRencontre && selectionnes >= 1);
  d.PlusieursProfesseurs = d.Professeur && selectionnes >= 2;
  return d;
}

std::vector<std::string_view> ColonnesSouhaitsRencontre(const TDispositionSouhaitsRencontre& d) {
  std::vector<std::string_view> c;
  if (d.Professeur) {
    if (d.PlusieursProfesseurs) c.push_back("ColNomProfesseur");
    c.insert(c.end(), {"ColClasseEleve", "ColNomEleve", "ColResponsable", "ColVoeuEleve", "ColMatiereRencontre",
                       "ColDureeRencontre"});
  } else {
    if (d.ColonneEleve) c.push_back("ColNomEleve");
    if (d.PlusieursPersonnes) c.push_back("ColResponsable");
    c.insert(c.end(), {"ColNomProfesseur", "ColVoeuProfesseur", "ColMatiereRencontre"});
  }
  // The three levels to be held must stay side by side in this order, as their common header runs
  // from ColVoeuFacultatif to ColVoeuIndispensable.
  c.insert(c.end(), {"ColVoeuFacultatif", "ColVoeuSouhaite", "ColVoeuIndispensable", "ColVoeuPasRencontre"});
  return c;
}

const char* CleTitreNiveauSouhait(std::uint8_t niveau, const TDispositionSouhaitsRencontre& d) {
  static const char* const longs[] = {"FicAffDesideratasRencontreFacultative", "FicAffDesideratasRencontreSouhaitee",
                                      "FicAffDesideratasRencontreIndispensable", "FicAffDesideratasRencontrePasDe"};
  static const char* const courts[] = {"FicAffDesideratasRencontreFac", "FicAffDesideratasRencontreSou",
                                       "FicAffDesideratasRencontreInd", "FicAffDesideratasRencontrePas"};
  // Also protects the two tables, which have four entries each.
  if (niveau > 3) return nullptr;
  // Short titles go with the layouts that show an extra name column for several people.
  const bool court = d.Professeur ? d.PlusieursProfesseurs : d.PlusieursPersonnes;
  return court ? courts[niveau] : longs[niveau];
}

// Describes the header cell covering a column at a given row: its key, the columns it spans and
// its rows. Level columns have nothing below row 1 and return an empty title there.
TTitreSouhaits TitreSouhaits(const TDispositionSouhaitsRencontre& d, std::string_view colonne, int ligne, int derniere) {
  TTitreSouhaits t;
  t.Premiere = t.Derniere = colonne;
  t.LigneDebut = 0, t.LigneFin = derniere;
  const std::int32_t niveau = NiveauColonneSouhait(colonne);
  // The other side's name and wish under one header.
  const std::string_view nom = d.Professeur ? "ColResponsable" : "ColNomProfesseur";
  const std::string_view voeu = d.Professeur ? "ColVoeuEleve" : "ColVoeuProfesseur";
  // Row 0 is one cell over both columns; the rows below belong to each column alone, from 1 to the
  // last.
  if (colonne == nom || colonne == voeu) {
    if (ligne == 0) {
      t.Cle = d.Professeur ? "FicAffDesideratasRencontreResponsables" : "FicAffDesideratasRencontreProfesseur";
      t.Premiere = nom, t.Derniere = voeu, t.LigneFin = 0;
    } else {
      t.Cle = colonne == nom ? "FicAffDesideratasRencontreNom" : "FicAffDesideratasRencontreDesiderata";
      t.LigneDebut = 1;
    }
    return t;
  }
  // Must be tested before the general level case, which would put this column under the header
  // shared by the other three.
  if (niveau == VoeuAucuneRencontre) {
    if (ligne > 1) return {};
    t.Cle = CleTitreNiveauSouhait(3, d);
    // The second part follows the length of the first: the short key takes the short ending, the
    // long one the full word.
    t.Cle2 = std::string_view(t.Cle) == "FicAffDesideratasRencontrePas" ? "FicAffDesideratasRencontreRenc"
                                                                         : "FicAffDesideratasRencontreRencontre";
    // With a single header row, derniere is 0 and the cell stays on that row.
    t.LigneFin = std::min(1, derniere), t.Niveau = niveau;
    return t;
  }
  if (niveau >= 0) {
    if (ligne == 0) {
      t.Cle = "FicAffDesideratasRencontreRencontre";
      t.Premiere = "ColVoeuFacultatif", t.Derniere = "ColVoeuIndispensable", t.LigneFin = 0;
    } else if (ligne == 1) {
      t.Cle = CleTitreNiveauSouhait(static_cast<std::uint8_t>(niveau), d);
      t.LigneDebut = t.LigneFin = 1, t.Niveau = niveau;
    } else {
      return {};
    }
    return t;
  }
  // Plain columns keep one cell over all rows. ColNomProfesseur gets here only in the teachers'
  // layout and ColResponsable only in the families', the other cases having returned above. An
  // unknown column keeps its key unset.
  if (colonne == "ColNomProfesseur") t.Cle = "FicAffDesideratasRencontreProfesseur";
  else if (colonne == "ColClasseEleve") t.Cle = "FicAffDesideratasRencontreClasse";
  else if (colonne == "ColNomEleve") t.Cle = "FicAffDesideratasRencontreEleve";
  else if (colonne == "ColResponsable") t.Cle = "FicAffDesideratasRencontreResponsables";
  else if (colonne == "ColMatiereRencontre") t.Cle = "FicAffDesideratasRencontreMatiere";
  else if (colonne == "ColDureeRencontre") t.Cle = "FicAffDesideratasRencontreDuree";
  return t;
}

// Returns false when nothing was done: level out of range, empty list, consultation, question
// refused or unknown scope. Scope 1 takes the whole list and 2 the selection.
bool SaisieRapideSouhaits(TEditionRencontres& edition, IServicesRencontres& services,
                          const TDispositionSouhaitsRencontre& d, std::uint8_t niveau,
                          const std::vector<std::uint32_t>& listees, const std::vector<std::uint32_t>& selectionnees,
                          std::uint8_t portee) {
  static const char* const questions[] = {
      "FicAffdesideratasRencontreVoulezVousRendreFacToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreSouhaitéesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreQuAucuneDesRencontresDeLaListe"};
  if (niveau > 3 || listees.empty() || services.Consultation()) return false;
  // Without a selection the scope received is ignored: the user is asked about the whole list, and
  // a yes forces scope 1.
  if (selectionnees.empty()) {
    if (!services.Question(TraduireOuCle(questions[niveau]))) return false;
    portee = 1;
  }
  const std::vector<std::uint32_t>& rencontres = portee == 1 ? listees : selectionnees;
  if ((portee != 1 && portee != 2) || rencontres.empty()) return false;
  // Only one of the two wishes receives the level, the other argument being -1; the layout's side
  // decides which.
  const auto modifier = [&] {
    return d.Professeur ? edition.ModifierVoeux(rencontres, -1, niveau) : edition.ModifierVoeux(rencontres, niveau, -1);
  };
  if (niveau == VoeuFacultatif || niveau == VoeuAucuneRencontre) {
    // Making meetings optional or not to be held runs under the waiting window.
    bool fait = false;
    TNetBase* base = edition.BaseEdition();
    // The result comes back through fait, captured by reference, so it stays false if the work is
    // not carried out.
    ExecuterAvecPatienceDonnees(base != nullptr ? base->Contexte() : nullptr,
                                TraduireOuCle("FicAffdesideratasrencontreTraitementEnCours"), [&] { fait = modifier(); });
    return fait;
  }
  return modifier();
}

}  // namespace brevanor
