/*
 * Turns the precisions of one or more complex lessons into tickable rows for one resource kind,
 * and brings the ticks back to them. The model works on duplicates: Remplir reads them into sets
 * of relation numbers and builds the rows, Coche and Cliquer touch those sets alone, and Ecrire
 * puts the sets back into the duplicates. Valider runs Ecrire, then has the user confirm
 * anomalies; the caller's objects change in Rendre, so a model dropped before it leaves them as
 * they were. The free functions supply the deep copy and save a list of precisions in one
 * transaction.
 */
#include "ui/coursedialogs/models/PrecisionRessources.h"

#include <algorithm>
#include <map>

#include "core/objects/Classe.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/CompteursDiagnostic.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TRel = TRelationCoursRessource;

// The questions of the check: Yes/No, answered 6 or 7.
constexpr std::uint8_t precisionGenreQuestion = 1;
constexpr std::uint8_t precisionBoutonsOuiNon = 1 | 2;
// Valider compares for equality, so an answer other than 6 counts as a refusal.
constexpr std::int32_t precisionReponseOui = 6;

// The teacher's name in the caption and the resources' labels.
constexpr std::int32_t precisionFormatProfesseur = 3, precisionFormatPartie = 2;

// The empty test matters: all_of is true on an empty list, and a row without relations would show
// a full tick.
bool precisionTous(const std::vector<std::uint32_t>& relations, const TEnsembleRelations& ensemble) {
  return !relations.empty() &&
         std::all_of(relations.begin(), relations.end(), [&](std::uint32_t r) { return ensemble.contains(r); });
}

// Also true when every relation is in the set, so Coche asks precisionTous first to tell a full
// row from a partial one.
bool precisionUn(const std::vector<std::uint32_t>& relations, const TEnsembleRelations& ensemble) {
  return std::any_of(relations.begin(), relations.end(), [&](std::uint32_t r) { return ensemble.contains(r); });
}

std::string precisionTraduire(const char* cle) { return TraduireOuCle(cle); }

}  // namespace

// ---------------------------------------------------------------------------
// Copies and writing

void RecopierPrecisions(const TPrecisionsCoursComplexe& source, TPrecisionsCoursComplexe& cible) {
  // Without this return a self-copy would clear Groupes before the loop could read it.
  if (&source == &cible) return;
  cible.Cours = source.Cours;
  cible.Groupes.clear();
  for (const auto& g : source.Groupes) {
    auto copie = std::make_unique<TGroupeDePrecision>(*g);
    // The copied group still points to the source's owner; it must name its new one, or it would
    // refer to an object that may be destroyed first.
    copie->Complexe = &cible;
    cible.Groupes.push_back(std::move(copie));
  }
  cible.NonAffectees = source.NonAffectees;
  // The map is owned, so it is cloned; a null pointer stays null and is kept distinct from an
  // empty map.
  cible.ProfesseursExclus = source.ProfesseursExclus != nullptr
                                ? std::make_unique<std::map<std::uint32_t, std::int32_t>>(*source.ProfesseursExclus)
                                : nullptr;
  cible.MatieresDesProfesseurs = source.MatieresDesProfesseurs;
  cible.Primaires = source.Primaires;
  cible.Semaines = source.Semaines;
  cible.LibellesParties = source.LibellesParties;
  cible.Partitions = source.Partitions;
}

// The constructor takes the context, base, lesson, exclusions and weeks; RecopierPrecisions then
// brings over the groups and the remaining members. The result shares no group and no exclusion
// map with the source.
std::unique_ptr<TPrecisionsCoursComplexe> DupliquerPrecisions(const TPrecisionsCoursComplexe& source) {
  auto exclus = source.ProfesseursExclus != nullptr
                    ? std::make_unique<std::map<std::uint32_t, std::int32_t>>(*source.ProfesseursExclus)
                    : nullptr;
  auto copie = std::make_unique<TPrecisionsCoursComplexe>(source.Contexte(), source.NumeroBase(), source.Cours,
                                                          std::move(exclus), source.Semaines);
  RecopierPrecisions(source, *copie);
  return copie;
}

// All or nothing: the first precision that fails cancels the writes of those before it. Null means
// success, also for an empty list; a result that is returned belongs to the caller, who frees it.
// The transaction is opened on the base of the first precision.
TResultat* EnregistrerPrecisions(const std::vector<TPrecisionsCoursComplexe*>& precisions, bool sansSaisies) {
  if (precisions.empty()) return nullptr;
  // The cast gives null both for a missing base and for one of another type; both become the same
  // error.
  auto* base = dynamic_cast<TNetBaseZoK*>(precisions.front()->Base());
  if (base == nullptr) return Creer<TErreur>("Base absente pour les précisions");
  TTransactionGardee transaction(base->DebuterTransaction(false));
  try {
    for (TPrecisionsCoursComplexe* p : precisions)
      if (TResultat* erreur = p->Enregistrer(sansSaisies)) {
        transaction.Annuler();
        return erreur;
      }
  } catch (const std::exception& e) {
    // An exception is turned into a result after the cancellation, so callers have a single way of
    // learning of a failure.
    transaction.Annuler();
    return Creer<TErreur>(e.what());
  }
  // The commit's own result is passed on, so a failure at this last step is reported like the
  // others.
  return transaction.Valider();
}

bool EnregistrerPrecisionsAvecMessage(const std::vector<TPrecisionsCoursComplexe*>& precisions, bool sansSaisies) {
  TResultat* erreur = EnregistrerPrecisions(precisions, sansSaisies);
  if (erreur == nullptr) return true;
  // The text is copied out because the result is freed before the message is shown.
  std::string texte = erreur->Message();
  if (texte.empty()) texte = precisionTraduire("FicPrecisionRessourceEchecEnregistrement");
  Liberer(erreur);
  (void)AfficherMessageDonnees(&precisions.front()->Contexte(), texte);
  return false;
}

// One index per precision: -1 for no group, the group itself for one, the constant for two or
// more. For example {{}, {2}, {0, 1}} gives -1, 2 and TousLesGroupesDePrecision.
std::vector<std::int32_t> IndicesPrecisionDesGroupes(const std::vector<std::vector<std::int32_t>>& groupes) {
  std::vector<std::int32_t> r;
  for (const std::vector<std::int32_t>& g : groupes)
    r.push_back(g.empty() ? -1 : g.size() == 1 ? g.front() : TousLesGroupesDePrecision);
  return r;
}

// ---------------------------------------------------------------------------
// The dialog's model

TModelePrecisionRessources::TModelePrecisionRessources(std::uint8_t genre,
                                                       const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                                       const std::vector<std::int32_t>& indices)
    : Genre(genre), Originaux(precisions), Indices(indices) {
  // Copies, Indices, Originaux and RelationsDuGenre run in parallel. A short index list is padded
  // with -1, which leaves those precisions out: three precisions with {1} give {1, -1, -1}. The
  // originals are kept as bare pointers and must outlive the model up to Rendre.
  Indices.resize(Originaux.size(), -1);
  for (const TPrecisionsCoursComplexe* p : Originaux) Copies.push_back(DupliquerPrecisions(*p));
  RelationsDuGenre.resize(Copies.size());
}

TModelePrecisionRessources::~TModelePrecisionRessources() = default;

// Callers skip negative indices before they ask.
bool TModelePrecisionRessources::Concerne(std::size_t i, std::int32_t groupe) const {
  return Indices[i] == TousLesGroupesDePrecision || Indices[i] == groupe;
}

// Looks through the lesson's groups over the whole year for those that have the relation's
// resource as a component. Two groups with the same label give the name twice; Remplir drops the
// repeat.
std::vector<std::string> TModelePrecisionRessources::NomsGroupesVia(const TPrecisionsCoursComplexe& p,
                                                                    std::uint32_t relation) const {
  TNetBase* base = p.Base();
  const std::uint32_t ressource = TRel::GetNumeroRessource(base, relation);
  TLibellesRessources libelles(base);
  std::vector<std::string> noms;
  for (const std::uint32_t r :
       TRel::RelationsDuCoursDeGenreSurDomaine(base, p.Cours, GenreGroupe, TypeDomaineHebdomadaire::AnneeEntiere())) {
    const std::uint32_t groupe = TRel::GetNumeroRessource(base, r);
    if (TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, Genre, ressource))
      noms.push_back(libelles.LibelleRessource(GenreGroupe, groupe, precisionFormatProfesseur, precisionFormatPartie));
  }
  return noms;
}

// Rebuilds everything from the copies, so clicks that Ecrire has not yet written are lost. The
// first pass fills the sets over all lessons, the second builds the rows from them.
void TModelePrecisionRessources::Remplir() {
  Entieres.clear();
  Partagees.clear();
  Dedoublees.clear();
  ViaGroupe.clear();
  Ailleurs.clear();
  Lignes.clear();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  bool alphabetique = false, filleGarcon = false;
  std::int32_t premier = -1;  // the first concerned precision
  for (std::size_t i = 0; i < Copies.size(); ++i) {
    // Cleared before the index test, so a precision left out keeps no stale relations.
    RelationsDuGenre[i].clear();
    if (Indices[i] < 0) continue;
    if (premier < 0) premier = static_cast<std::int32_t>(i);
    const TPrecisionsCoursComplexe& p = *Copies[i];
    TNetBase* base = p.Base();
    for (const std::uint32_t r : TRel::RelationsDuCoursDeGenreSurDomaine(base, p.Cours, Genre, annee))
      RelationsDuGenre[i].insert(r);
    RelationsComposantesCouvertes(base, p.Cours, Genre, ViaGroupe, annee);
    for (std::int32_t j = 0; j < p.NombreGroupes(); ++j) {
      const TGroupeDePrecision& g = p.Groupe(j);
      // The rooms whose primary teacher is this group's. The test on 0 keeps a room without a
      // teacher from matching a group without one.
      TEnsembleRelations sallesDuProf;
      for (const auto& [r, prof] : p.Primaires)
        if (prof != 0 && prof == g.RelationProfesseur) sallesDuProf.insert(r);
      if (Concerne(i, j)) {
        Entieres.insert(g.RessourcesExclusives.begin(), g.RessourcesExclusives.end());
        if (Genre == GenreClasse) {
          Partagees.insert(g.RessourcesPartagees.begin(), g.RessourcesPartagees.end());
          Dedoublees.insert(g.RessourcesReparties.begin(), g.RessourcesReparties.end());
          for (const std::uint32_t r : g.RessourcesReparties)
            (p.CodePartition(r, false) == -2 ? filleGarcon : alphabetique) = true;
        } else if (Genre == GenreSalle) {
          // For rooms the Partagees set holds the teacher's primary rooms, not shared ones; Ecrire
          // reads it back the same way.
          Partagees.insert(sallesDuProf.begin(), sallesDuProf.end());
        }
      } else {
        // Only exclusive relations and primary rooms of the other groups count as elsewhere; their
        // shared or split relations do not.
        Ailleurs.insert(g.RessourcesExclusives.begin(), g.RessourcesExclusives.end());
        Ailleurs.insert(sallesDuProf.begin(), sallesDuProf.end());
      }
    }
  }
  // One row per resource label; with a single precision, one per relation.
  const bool seule = Copies.size() == 1;
  // With relations 12 and 15 both labelled 3A, a single precision gives two rows, "3A=12" and
  // "3A=15"; with several, both join one row "3A". The count includes precisions left out by a
  // negative index.
  std::map<std::string, std::size_t> parCle;
  std::vector<std::vector<std::string>> noms;  // per row, the names of its groups
  for (std::size_t i = 0; i < Copies.size(); ++i) {
    if (Indices[i] < 0) continue;
    const TPrecisionsCoursComplexe& p = *Copies[i];
    TNetBase* base = p.Base();
    TLibellesRessources libelles(base);
    // A copy, so that adding the relations covered by a group leaves RelationsDuGenre unchanged.
    TEnsembleRelations relations = RelationsDuGenre[i];
    for (const std::uint32_t r : ViaGroupe)
      if (TRel::GetNumeroCours(base, r) == p.Cours) relations.insert(r);
    for (const std::uint32_t r : relations) {
      const std::string libelle = libelles.LibelleRessource(Genre, TRel::GetNumeroRessource(base, r),
                                                            precisionFormatProfesseur, precisionFormatPartie);
      const std::string cle = seule ? libelle + "=" + std::to_string(r) : libelle;
      // Lignes.size() is the position of the row about to be added; noms grows in step, so one
      // index serves both.
      auto [it, nouvelle] = parCle.try_emplace(cle, Lignes.size());
      if (nouvelle) {
        noms.emplace_back();
        TLignePrecisionRessource l;
        l.Cle = cle;
        l.Texte = libelle;
        Lignes.push_back(std::move(l));
      }
      TLignePrecisionRessource& ligne = Lignes[it->second];
      ligne.Relations.push_back(r);
      if (ViaGroupe.contains(r)) {
        ligne.ViaGroupe = true;
        for (const std::string& nom : NomsGroupesVia(p, r)) {
          if (std::find(noms[it->second].begin(), noms[it->second].end(), nom) != noms[it->second].end()) continue;
          noms[it->second].push_back(nom);
          ligne.Groupes += (ligne.Groupes.empty() ? "" : ", ") + nom;
        }
      }
      if (Ailleurs.contains(r)) ligne.Ailleurs = true;
    }
  }
  // Sorting waits until the rows are complete, since parCle and noms refer to them by position.
  // Keys compare as text: "3A=12" comes before "3A=9".
  std::stable_sort(Lignes.begin(), Lignes.end(),
                   [](const TLignePrecisionRessource& a, const TLignePrecisionRessource& b) { return a.Cle < b.Cle; });
  for (TLignePrecisionRessource& l : Lignes)
    if (l.ViaGroupe) l.Texte += " [" + l.Groupes + "]";
  // -1 when both kinds of split occur, 1 when the only code met is -2, 0 otherwise, also when no
  // class is split.
  Dedoublement = alphabetique && filleGarcon ? -1 : filleGarcon ? 1 : 0;

  // Caption and columns.
  ColonnesAffichees.clear();
  if (Genre == GenreClasse) {
    std::string prof;
    if (premier >= 0) {
      const TPrecisionsCoursComplexe& p = *Copies[static_cast<std::size_t>(premier)];
      const std::int32_t indice = Indices[static_cast<std::size_t>(premier)];
      // When all groups are concerned, the first one's teacher stands in the caption; with no
      // group or no teacher the name stays empty.
      const std::int32_t groupe = indice == TousLesGroupesDePrecision ? 0 : indice;
      if (groupe < p.NombreGroupes()) {
        TNetBase* base = p.Base();
        const std::uint32_t relation = p.Groupe(groupe).RelationProfesseur;
        if (relation != 0)
          prof = TLibellesRessources(base).LibelleRessource(GenreProfesseur, TRel::GetNumeroRessource(base, relation),
                                                            precisionFormatProfesseur, precisionFormatPartie);
      }
    }
    try {
      TraduireFormat("FicPrecisionRessourceTitreClasse", {prof}, Titre);
    } catch (const std::exception&) {
      // If formatting throws, the caption falls back to the unformatted text.
      Titre = precisionTraduire("FicPrecisionRessourceTitreClasse");
    }
    ColonnesAffichees = {{cprRessource, LibelleGenreRessource(Genre), 100},
                         {cprPartagee, precisionTraduire("FicPrecisionRessourceClassePartagee1") + "\n" +
                                           precisionTraduire("FicPrecisionRessourceClassePartagee2"), 100},
                         {cprDedoublee, precisionTraduire("FicPrecisionRessourceDemiClasse"), 100},
                         {cprEntiere, precisionTraduire("FicPrecisionRessourceClasseEntiere1") + "\n" +
                                          precisionTraduire("FicPrecisionRessourceClasseEntiere2"), 91}};
  } else {
    Titre = LibelleGenreRessource(Genre);
    // A single tick column, which must name the set Remplir filled: Partagees for rooms, Entieres
    // for the other kinds.
    ColonnesAffichees = {{cprRessource, LibelleGenreRessource(Genre), Genre == GenrePartieDeClasse ? 200 : 100},
                         {Genre == GenreSalle ? cprPartagee : cprEntiere, {}, 30}};
  }
}

// Any other column falls back to Entieres, so Cliquer first rejects columns without a set through
// EnsembleLu.
TEnsembleRelations& TModelePrecisionRessources::Ensemble(EColonnePrecisionRessource colonne) {
  return colonne == cprPartagee ? Partagees : colonne == cprDedoublee ? Dedoublees : Entieres;
}

const TEnsembleRelations* TModelePrecisionRessources::EnsembleLu(EColonnePrecisionRessource colonne) const {
  switch (colonne) {
    case cprEntiere: return &Entieres;
    case cprPartagee: return &Partagees;
    case cprDedoublee: return &Dedoublees;
    default: return nullptr;
  }
}

// For a row with relations 12 and 15, Entieres holding only 12 gives cpGrise, holding both gives
// cpVerte. A column without a set or a row out of range gives cpAucune.
ECochePrecision TModelePrecisionRessources::Coche(std::size_t ligne, EColonnePrecisionRessource colonne) const {
  const TEnsembleRelations* ensemble = EnsembleLu(colonne);
  if (ensemble == nullptr || ligne >= Lignes.size()) return cpAucune;
  const std::vector<std::uint32_t>& relations = Lignes[ligne].Relations;
  if (precisionTous(relations, *ensemble)) return cpVerte;
  return precisionUn(relations, *ensemble) ? cpGrise : cpAucune;
}

// Returns true when the sets changed.
bool TModelePrecisionRessources::Cliquer(std::size_t ligne, EColonnePrecisionRessource colonne) {
  if (ligne >= Lignes.size()) return false;
  const TLignePrecisionRessource& l = Lignes[ligne];
  // One relation covered by a group is enough to lock the whole merged row.
  if (precisionUn(l.Relations, ViaGroupe)) {
    if (!Copies.empty())
      (void)AfficherMessageDonnees(&Copies.front()->Contexte(),
                                   precisionTraduire("FicPrecisionRessourcePrecisionViaGroupe") + " (" + l.Groupes + ")");
    return false;
  }
  if (EnsembleLu(colonne) == nullptr) return false;
  // Taken before the loop, which alters these sets. A row lying wholly in one set is emptied by a
  // click on that set's column and moved by a click on another; a mixed row is first completed.
  // With 12 alone in Entieres, a click there ticks 12 and 15, and the next click clears both.
  const bool entiere = precisionTous(l.Relations, Entieres) || precisionTous(l.Relations, Partagees) ||
                       precisionTous(l.Relations, Dedoublees);
  TEnsembleRelations& cible = Ensemble(colonne);
  for (const std::uint32_t r : l.Relations) {
    if (entiere && cible.contains(r)) {
      cible.erase(r);
      continue;
    }
    // Removal from all three comes before the insertion, as the target is one of them; a clicked
    // relation thus ends in one set only.
    for (TEnsembleRelations* e : {&Entieres, &Partagees, &Dedoublees}) e->erase(r);
    cible.insert(r);
  }
  return true;
}

void TModelePrecisionRessources::Ecrire() {
  for (std::size_t i = 0; i < Copies.size(); ++i) {
    if (Indices[i] < 0) continue;
    TPrecisionsCoursComplexe& p = *Copies[i];
    TNetBase* base = p.Base();
    // The relations of the genre that can be changed here.
    std::vector<std::uint32_t> modifiables;
    // The sets mix the relations of all lessons, so the writing starts from this lesson's own;
    // those covered by a group are left out, as in Cliquer.
    for (const std::uint32_t r : RelationsDuGenre[i])
      if (!ViaGroupe.contains(r)) modifiables.push_back(r);
    for (std::int32_t j = 0; j < p.NombreGroupes(); ++j) {
      if (!Concerne(i, j)) continue;
      const std::uint32_t prof = p.Groupe(j).RelationProfesseur;
      // Each concerned group is first restricted to the sets, then receives the ticked relations
      // one by one.
      p.RestreindreExclusives(j, Entieres);
      if (Genre == GenreClasse) {
        p.RestreindrePartagees(j, Partagees);
        p.RestreindreReparties(j, Dedoublees);
      } else if (Genre == GenreSalle) {
        p.RestreindrePrimaires(prof, Partagees);
      }
      for (const std::uint32_t r : modifiables) {
        if (Entieres.contains(r)) p.SetExclusive(r, j, 2);
        if (Partagees.contains(r)) {
          if (Genre == GenreClasse) p.SetPartagee(r, j, true);
          else if (Genre == GenreSalle && prof != 0) p.AffecterPrimaire(r, prof);
        }
        if (Genre == GenreClasse && Dedoublees.contains(r)) {
          // With both kinds shown (the combo on nothing) a class keeps the kind it had.
          const bool filleGarcon = Dedoublement == 1 || (Dedoublement < 0 && p.CodePartition(r, true) == -2);
          // The former partition code was read before this call, so the choice rests on the state
          // the class had until then.
          p.SetRepartie(r, j, true);
          // The partition is set by resource number, unlike the calls around it, which take the
          // relation.
          if (filleGarcon) p.SetPartition(TRel::GetNumeroRessource(base, r), -2);
        }
      }
    }
  }
}

// The copies are written before they are checked, and stay written if the user refuses.
bool TModelePrecisionRessources::Valider() {
  Ecrire();
  std::uint8_t anomalies = 0;
  // Anomalies are combined over all precisions, so each question is asked at most once, and a
  // refusal of the first skips the second.
  for (std::size_t i = 0; i < Copies.size(); ++i)
    if (Indices[i] >= 0) anomalies |= Copies[i]->Verifier();
  if (Copies.empty()) return true;
  TContexteApplication* contexte = &Copies.front()->Contexte();
  const std::string titre = precisionTraduire("FicPrecisionRessourceTitrePrecisionsIncoherentes");
  const auto accepter = [&](const char* cle) {
    return AfficherMessageDonnees(contexte, precisionTraduire(cle), precisionGenreQuestion, precisionBoutonsOuiNon,
                                  titre) == precisionReponseOui;
  };
  if ((anomalies & APRepartieTropDeGroupes) != 0 && !accepter("FicPrecisionRessourceErreurDedoublementClasseEnTrop"))
    return false;
  if ((anomalies & APPartitionsMelangees) != 0 && !accepter("FicPrecisionRessourceErreurTypeDedoublementMelange"))
    return false;
  return true;
}

// Hands every copy back, including those Ecrire passed over. Ticks not yet written by Valider do
// not reach the originals, and nothing is saved to the base here.
void TModelePrecisionRessources::Rendre() {
  for (std::size_t i = 0; i < Copies.size(); ++i) RecopierPrecisions(*Copies[i], *Originaux[i]);
}

}  // namespace brevanor
