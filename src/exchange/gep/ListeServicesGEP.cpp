/*
 * Builds the rows of a three-level tree (discipline, teacher, service) with summed durations, and
 * answers which rows show, which are chosen and what text each cell holds. Actualiser rebuilds and
 * sorts the rows; the other methods take positions in that list, so a position holds only until
 * the next rebuild. Folding changes only the rows' Visible flags, while the selection keeps
 * service numbers and so outlives a rebuild. The functions at the end read and change the yearly
 * number of weeks held in the first GEP constant record.
 */
#include "exchange/gep/ListeServicesGEP.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "exchange/gep/CorrespondancesGEP.h"
#include "kernel/Traduire.h"
#include "model/administration/AlternancesGEP.h"
#include "model/administration/ConstantesGEP.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "netbase/Transactions.h"

namespace brevanor::gep {

namespace {

// Tree order: a discipline, then its teachers (the service without teacher first), each
// followed by its services.
std::tuple<std::uint32_t, std::int64_t, std::uint32_t> servicesCle(const TListeServicesGEP::TLigne& l) {
  // Discipline rows (0) rank 0, "no teacher" (-1) ranks 1 and teacher n ranks n + 1, so teacher 1
  // gets 2 and cannot collide with it. A summary row has Service 0, which puts it ahead of its own
  // services.
  const std::int64_t rang = l.Professeur == 0 ? 0 : (l.Professeur < 0 ? 1 : l.Professeur + 1);
  return {l.Discipline, rang, l.Service};
}

std::string servicesTexteChamp(TNetBase* base, const char* genre, std::uint32_t numero, const char* champ) {
  std::string texte;
  TNetGenre* table = TableDuGenre(base, genre);
  if (table == nullptr || numero == 0 || !LireTexteChampGenre(table, numero, champ, texte)) return {};
  return texte;
}

}  // namespace

void TListeServicesGEP::Actualiser(TNetBase* base, std::uint32_t etablissement) {
  Lignes_.clear();
  std::map<std::tuple<std::uint32_t, std::int64_t>, std::size_t> resumes;
  std::vector<TLigne> services;
  (void)TServiceGEP::ParcourirDEtablissement(base, etablissement, [&](std::uint32_t s) {
    TypeServiceGEP a;
    if (!TServiceGEP::LireArticle(base, s, a)) return false;
    TLigne l;
    l.Service = s;
    l.Discipline = a.DisciplineGEP;
    // A record without teacher becomes -1, because 0 in a row's Professeur marks the discipline
    // row.
    l.Professeur = a.ProfesseurGEP == 0 ? -1 : static_cast<std::int64_t>(a.ProfesseurGEP);
    l.MatiereGEP = a.MatiereGEP;
    l.Modalite = a.ModaliteGEP;
    // GroupeOuDivision is a group number only when TypeGroupe is not 0; otherwise it is a division
    // and the row keeps no group.
    l.GroupeGEP = a.TypeGroupe != 0 ? a.GroupeOuDivision : 0;
    l.Duree[0] = a.DureeCoursPlaces;
    l.Duree[1] = a.DureeEnseignee;
    l.Duree[2] = a.DureePonderee;
    l.Duree[3] = a.DureeEnseignementGroupe;
    services.push_back(l);
    return false;
  });
  for (const TLigne& s : services) {
    // Each service is added twice, to its discipline's row (0) and to its teacher's row. Two
    // teachers with 4 and 6 in one discipline give teacher rows of 4 and 6 and a discipline row of
    // 10.
    for (const std::int64_t prof : {std::int64_t{0}, s.Professeur}) {
      const auto cle = std::make_tuple(s.Discipline, prof);
      auto it = resumes.find(cle);
      if (it == resumes.end()) {
        TLigne r;
        r.Discipline = s.Discipline;
        r.Professeur = prof;
        // The map keeps a position, not a pointer, since push_back may move the rows. The size is
        // taken before the push, so it is the new row's position.
        it = resumes.emplace(cle, Lignes_.size()).first;
        Lignes_.push_back(r);
      }
      for (int d = 0; d < 4; ++d) Lignes_[it->second].Duree[d] += s.Duree[d];
    }
  }
  Lignes_.insert(Lignes_.end(), services.begin(), services.end());
  // The positions held in resumes are stale from here on, so the totals must be complete before
  // the sort.
  std::stable_sort(Lignes_.begin(), Lignes_.end(),
                   [](const TLigne& a, const TLigne& b) { return servicesCle(a) < servicesCle(b); });
  // Visibility restarts from Niveau: 0 shows disciplines, 1 adds teachers, 2 adds services. Rows
  // opened or closed by hand lose that state.
  for (TLigne& l : Lignes_)
    l.Visible = l.EstDiscipline() || (l.EstProfesseur() ? Niveau != 0 : Niveau == 2);
  // Chosen services that no longer have a row are dropped; the others stay chosen even when their
  // row is now hidden.
  std::erase_if(Choisis_, [&](std::uint32_t service) {
    return std::none_of(Lignes_.begin(), Lignes_.end(), [&](const TLigne& l) { return l.Service == service; });
  });
}

std::vector<std::uint32_t> TListeServicesGEP::LignesVisibles() const {
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 0; i < Lignes_.size(); ++i)
    if (Lignes_[i].Visible) v.push_back(i);
  return v;
}

void TListeServicesGEP::Basculer(std::uint32_t ligne) {
  if (ligne >= Lignes_.size()) return;
  const TLigne& choisie = Lignes_[ligne];
  // A service row has nothing to unfold, and leaving here also keeps the selection.
  if (choisie.Service != 0) return;
  Choisis_.clear();
  const std::uint32_t discipline = choisie.Discipline;
  if (choisie.EstProfesseur()) {
    const std::int64_t prof = choisie.Professeur;
    for (TLigne& l : Lignes_)
      if (l.Service != 0 && l.Discipline == discipline && l.Professeur == prof) l.Visible = !l.Visible;
    return;
  }
  // A discipline counts as open as soon as one of its teacher rows shows. Closing hides its
  // teachers and services; opening shows the teachers alone, so services unfolded earlier do not
  // come back.
  const bool ouverte = std::any_of(Lignes_.begin(), Lignes_.end(), [&](const TLigne& l) {
    return l.EstProfesseur() && l.Discipline == discipline && l.Visible;
  });
  for (TLigne& l : Lignes_) {
    if (l.Discipline != discipline || l.EstDiscipline()) continue;
    if (ouverte)
      l.Visible = false;
    else if (l.EstProfesseur())
      l.Visible = true;
  }
}

void TListeServicesGEP::ChoisirNiveau(std::int32_t n) {
  // Levels are 1 to 3 here but 0 to 2 in Niveau. Asking for the current level changes nothing, so
  // hand-made folding and the selection stay.
  if (n < 1 || n > 3 || n == Niveau + 1) return;
  for (TLigne& l : Lignes_)
    l.Visible = n == 3 || (n == 2 && l.Service == 0) || (n == 1 && l.EstDiscipline());
  Niveau = n - 1;
  Choisis_.clear();
}

// Positions out of range and summary rows are skipped, so only service numbers enter the
// selection.
void TListeServicesGEP::Selectionner(const std::vector<std::uint32_t>& lignes) {
  Choisis_.clear();
  for (std::uint32_t l : lignes)
    if (l < Lignes_.size() && Lignes_[l].Service != 0) Choisis_.push_back(Lignes_[l].Service);
}

bool TListeServicesGEP::EstChoisie(std::uint32_t ligne) const {
  return ligne < Lignes_.size() && Lignes_[ligne].Service != 0 &&
         std::find(Choisis_.begin(), Choisis_.end(), Lignes_[ligne].Service) != Choisis_.end();
}

std::string TListeServicesGEP::TexteCellule(TNetBase* base, std::uint32_t colonne, std::uint32_t ligne) const {
  if (ligne >= Lignes_.size()) return {};
  const TLigne& l = Lignes_[ligne];
  switch (colonne) {
    case 1:
      return l.Discipline != 0 ? servicesTexteChamp(base, "DISCIPLINEGEP", l.Discipline, "Libelle")
                               : TraduireOuCle("FicGEPSansDiscipline");
    case 2: {
      if (l.EstDiscipline()) return {};
      if (l.Professeur < 0) return TraduireOuCle("FicGEPSansProf");
      const auto p = static_cast<std::uint32_t>(l.Professeur);
      std::string texte = TProfesseurGEP::GetNom(base, p);
      const std::string prenom = TProfesseurGEP::GetPrenom(base, p);
      if (!prenom.empty()) texte += " " + prenom;
      return texte;
    }
    case 3:
      if (l.Service == 0) return {};
      return TMatiereGEP::GetCode(base, l.MatiereGEP) + " " + LibelleMatiereGEP(base, l.MatiereGEP);
    case 4: {
      if (l.Service == 0) return {};
      TypeServiceGEP a;
      if (!TServiceGEP::LireArticle(base, l.Service, a)) return {};
      std::vector<std::uint32_t> divisions;
      if (a.TypeGroupe != 0) {
        for (std::uint32_t d : DivisionsDuGroupeGEP(base, a.GroupeOuDivision)) {
          // A part is replaced by its parent division, so two parts of one division give its name
          // once.
          const std::uint32_t parente = TDivisionGEP::DivisionParente(base, d);
          divisions.push_back(parente != 0 ? parente : d);
        }
      } else {
        divisions.push_back(a.GroupeOuDivision);
      }
      // unique removes only adjacent duplicates, hence the sort, which also orders the names by
      // division number rather than alphabetically.
      std::sort(divisions.begin(), divisions.end());
      divisions.erase(std::unique(divisions.begin(), divisions.end()), divisions.end());
      std::string texte;
      for (std::uint32_t d : divisions) {
        if (!texte.empty()) texte += ", ";
        texte += TDivisionGEP::GetNom(base, d);
      }
      return texte;
    }
    case 5: {
      TypeGroupeGEP h;
      return l.GroupeGEP != 0 && LireGroupeGEP(base, l.GroupeGEP, h) ? LireTexteCourt(&h.Nom) : std::string();
    }
    case 6:
      // Integer halving drops the remainder, and summary rows are halved after summing: two
      // services of 3 show 1 each, but their total row shows 3.
      return std::to_string(l.Duree[1] / 2);
    case 7:
      return l.Service != 0 ? servicesTexteChamp(base, "MODALITEGEP", l.Modalite, "Code") : std::string();
    default:
      return {};
  }
}

std::int32_t BornerSemainesGEP(std::int32_t valeur) { return std::clamp(valeur, 1, 53); }

namespace {

// Leaves the table positioned on the first constant in index order; false when there is no table
// or no record. Callers rely on that current record.
bool servicesPremiereConstante(TNetBase* base) {
  TNetGenre* table = TableConstanteGEP(base);
  if (table == nullptr) return false;
  const std::vector<std::uint32_t> numeros = NumerosSelonIndex(table, 1);
  return !numeros.empty() && table->AllerA(numeros.front());
}

}  // namespace

std::int32_t SemainesGEP(TNetBase* base) {
  // 0 means that no constant record was found.
  if (!servicesPremiereConstante(base)) return 0;
  TypeConstanteGEP c;
  std::memcpy(static_cast<void*>(&c), TableConstanteGEP(base)->Article(), sizeof c);
  return c.NombreSemainesAnnuelles;
}

bool ModifierSemainesGEP(TNetBase* base, std::int32_t valeur, TResultatParCode** resultat) {
  // The value is brought into range, not refused: 0 becomes 1 and 60 becomes 53.
  const std::int32_t semaines = BornerSemainesGEP(valeur);
  return EssayerDansTransaction(base, [&] {
    if (!servicesPremiereConstante(base) ||
        !ModifierNombreSemainesAnnuellesConstanteGEP(base, semaines, resultat))
      return false;
    // When an alternation with code "H" exists, its numerator follows the number of weeks. A
    // refusal here also fails the transaction, so the constant does not change alone; without that
    // alternation, the constant's change is enough.
    if (ChercherAlternanceGEPParCode(base, "H") &&
        !ModifierNumerateurAlternanceGEPCourante(base, static_cast<std::uint32_t>(semaines), resultat))
      return false;
    return true;
  });
}

}  // namespace brevanor::gep
