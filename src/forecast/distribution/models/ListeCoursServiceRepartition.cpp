#include "forecast/distribution/models/ListeCoursServiceRepartition.h"

#include <algorithm>

#include "containers/TypesIndex.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/FrequenceCours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

std::string lcsDuree(const TContexteApplication& contexte, TDuree duree) {
  std::string texte;
  TOutilDuree::FormaterDuree(contexte, duree, texte);
  return texte;
}

}  // namespace

void TListeCoursServiceRepartition::Remplir(const TContexteApplication& contexte, TNetBase* base,
                                            std::uint32_t service, bool selection) {
  Service = service;
  AvecSelection = selection;
  AvecPonderation = false;
  Lignes.clear();
  Cochees.clear();
  AvecPeriodes = base != nullptr && TPeriode::Periodes(base).size() >= 2;
  TypeServiceRepartition s;
  if (base == nullptr || !LireServiceRepartition(base, service, s)) return;
  // The teacher of every row: the wished one when set at rank 0, else the given one.
  const std::uint32_t prof = s.ProfInitial != 0 && s.IndiceProfInitial == 0 ? s.ProfInitial : s.Professeur;
  const std::string nomProf =
      prof != 0 && TAccesProfesseurs::Existe(base, prof) ? TAccesProfesseurs::GetNom(base, prof) : std::string();
  std::vector<std::uint32_t> relations = GetRelationsCoursDuServiceRepartition(base, service);
  std::sort(relations.begin(), relations.end());
  for (const std::uint32_t n : relations) {
    TLigneCoursServiceRepartition l;
    l.Relation = n;
    TypeRelationServiceRepartCours r;
    TypeCours c;
    if (LireRelationServiceRepartCours(base, n, r) && TCours::Lire(base, r.Cours, c)) {
      l.Cours = r.Cours;
      l.TexteDuree = lcsDuree(contexte, TCours::GetDureeStockee(base, r.Cours));
      LibelleFrequenceCours(base, c, l.TexteFrequence, l.FrequenceSoulignee);
      if (c.Ponderation != 0) {
        l.TextePonderation = TPonderation::GetNom(base, c.Ponderation);
        if (TPonderation::Existe(base, c.Ponderation) && TPonderation::GetValeur(base, c.Ponderation) != 1)
          AvecPonderation = true;
      }
      if (c.Matiere != 0) l.TexteMatiere = TMatiere::GetCode(base, c.Matiere);
      TypeTableauIndices classes;
      AjouterClassesDuCours(base, r.Cours, classes);
      for (std::uint32_t i = 0; i < classes.Nombre(); ++i)
        l.TexteClasses += (l.TexteClasses.empty() ? "" : ", ") + TAccesClasses::GetNom(base, classes.Elements()[i]);
      l.TexteProfesseur = nomProf;
      // A link whose teacher no longer exists brings nothing that can be told.
      if (r.Professeur == 0 || TAccesProfesseurs::Existe(base, r.Professeur))
        l.TexteBesoins = lcsDuree(contexte, TDuree(DureeHebdoCoursService(base, r.Cours, r.Professeur,
                                                                          r.IndiceProfDuCours, r.DomaineRelation)));
    }
    Lignes.push_back(std::move(l));
  }
}

void TListeCoursServiceRepartition::Basculer(std::size_t ligne) {
  if (ligne >= Lignes.size()) return;
  const std::uint32_t n = Lignes[ligne].Relation;
  const auto i = std::lower_bound(Cochees.begin(), Cochees.end(), n);
  if (i != Cochees.end() && *i == n)
    Cochees.erase(i);
  else
    Cochees.insert(i, n);
}

bool TListeCoursServiceRepartition::EstCochee(std::uint32_t relation) const {
  return std::binary_search(Cochees.begin(), Cochees.end(), relation);
}

bool TListeCoursServiceRepartition::ColonneVisible(std::int32_t colonne) const {
  switch (colonne) {
    case ColCoursSelection: return AvecSelection;
    case ColCoursPonderation: return AvecPonderation;
    case ColCoursPeriode: return AvecPeriodes;
    default: return colonne > 0 && colonne < NombreColonnesCoursService;
  }
}

std::string TListeCoursServiceRepartition::Texte(const TLigneCoursServiceRepartition& l, std::int32_t colonne) const {
  switch (colonne) {
    case ColCoursDuree: return l.TexteDuree;
    case ColCoursFrequence: return l.TexteFrequence;
    case ColCoursPonderation: return l.TextePonderation;
    case ColCoursMatiere: return l.TexteMatiere;
    case ColCoursClasse: return l.TexteClasses;
    case ColCoursProfesseur: return l.TexteProfesseur;
    case ColCoursBesoins: return l.TexteBesoins;
    default: return {};
  }
}

}  // namespace brevanor
