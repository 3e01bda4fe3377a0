// The structure rows by forecast class: one row per structure of the level's forecast classes,
// the headcount of each subject attributed once per class and MEF, the subtotal rows.
#include <algorithm>

#include "forecast/windows/models/LignesStructurePrev.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/reference/Disciplines.h"

namespace brevanor {

namespace {

bool lscMemeMatiere(const TLigneStructurePrev& a, const TLigneStructurePrev& b) {
  return a.Matiere == b.Matiere && a.Modalite == b.Modalite;
}

bool lscCroisent(const std::set<std::uint32_t>& a, const std::set<std::uint32_t>& b) {
  return std::any_of(a.begin(), a.end(), [&](std::uint32_t m) { return b.count(m) != 0; });
}

// One accumulator of subtotal: the MEF and relations met, the needs, and at subject level the
// headcount attributed.
struct TCumul {
  std::set<std::uint32_t> Mefs;
  std::map<std::uint32_t, std::uint32_t> Relations;  // relation, its headcount
  double Besoins = 0, BesoinsPonderes = 0;
  std::uint32_t Attribues = 0;
};

}  // namespace

const TInfosAffichageStructureClassePrev::TStructureVue& TInfosAffichageStructureClassePrev::Vue(std::uint32_t structure) {
  const auto trouvee = Vues.find(structure);
  if (trouvee != Vues.end()) return trouvee->second;
  TStructureVue& v = Vues[structure];
  TypeStructureClassePrev s;
  v.Global = LireStructureClassePrev(Base, structure, s) && s.Effectif != -1;
  v.Effectif = EffectifStructureClassePrev(Base, structure);
  for (const std::uint32_t service : ServicesDeStructureClassePrev(Base, structure)) {
    TypeServiceClassePrev sc;
    if (!TServicesClassePrev::Lire(Base, service, sc)) continue;
    TServiceVu vu{.Service = service, .Classe = sc.ClassePrev, .Effectif = sc.Effectif, .Mefs = {}, .Relations = {}};
    for (const std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(Base, service)) {
      TypeRelationMatiereMEF rel;
      if (!TRelationMatiereMEF::Lire(Base, r, rel)) continue;
      vu.Mefs.insert(rel.MEF);
      vu.Relations.insert(r);
      v.Mefs.insert(rel.MEF);
    }
    if (std::find(v.Classes.begin(), v.Classes.end(), sc.ClassePrev) == v.Classes.end()) v.Classes.push_back(sc.ClassePrev);
    v.Services.push_back(std::move(vu));
  }
  std::sort(v.Classes.begin(), v.Classes.end());
  return v;
}

bool TInfosAffichageStructureClassePrev::EstNombreExcessif(const TLigneStructurePrev& l) const {
  return EstDetail(l) && l.Nombre > CalculerNombreStructures(Base, l.Source);
}

std::string TInfosAffichageStructureClassePrev::TexteMatiere(const TLigneStructurePrev& l) const {
  if (l.Genre == TotalMatiere) return TexteMatiereSeule(l.NumMatiere);
  if (l.Genre == SousTotalSousMatiere) return TexteMatiereSeule(l.NumMatiere) + " > " + TexteMatiereSeule(l.NumSousMatiere);
  return {};
}

std::string TInfosAffichageStructureClassePrev::TexteEffectif(const TLigneStructurePrev& l) const {
  return l.Genre == LigneStructureDetail || l.Genre == TotalMatiere ? std::to_string(l.Effectif) : std::string();
}

bool TInfosAffichageStructureClassePrev::PeutRegrouper() const {
  return PeutRegrouperStructuresClassePrev(Base, Selection);
}

bool TInfosAffichageStructureClassePrev::PeutDegrouper() const {
  return !Selection.empty() && std::all_of(Selection.begin(), Selection.end(), [&](std::uint32_t s) {
    return ServicesDeStructureClassePrev(Base, s).size() > 1;
  });
}

void TInfosAffichageStructureClassePrev::Remplir() {
  Vues.clear();
  std::set<std::uint32_t> vues;
  for (const std::uint32_t classe : TClassePrev::ListeDuNiveau(Base, NiveauAffiche)) {
    for (const std::uint32_t pere : TClassePrev::Services(Base, classe, false)) {
      std::vector<std::uint32_t> services{pere};
      const std::vector<std::uint32_t> fils = ServicesClassePrevFils(Base, pere);
      services.insert(services.end(), fils.begin(), fils.end());
      for (const std::uint32_t service : services) {
        if (!ServicesClassePrevFils(Base, service).empty()) continue;
        TypeServiceClassePrev sc, haut;
        if (!TServicesClassePrev::Lire(Base, service, sc)) continue;
        const bool estFils = service != pere;
        if (!TServicesClassePrev::Lire(Base, estFils ? pere : service, haut)) continue;
        for (const std::uint32_t structure : StructuresDuServiceClassePrev(Base, service)) {
          TypeStructureClassePrev s;
          if (!vues.insert(structure).second || !LireStructureClassePrev(Base, structure, s)) continue;
          const TStructureVue& v = Vue(structure);
          TLigneStructurePrev l;
          l.Source = structure;
          l.Service = service;
          l.NumPonderation = sc.Ponderation;
          l.Ponderation = RangPonderation(sc.Ponderation);
          l.Effectif = static_cast<std::uint32_t>(std::max(v.Effectif, 0));
          l.NumSousMatiere = sc.Matiere;
          l.SousMatiere = RangMatiere(sc.Matiere);
          l.NumDiscipline = s.Discipline;
          l.Discipline = RangDiscipline(s.Discipline);
          l.Cartouche = TDiscipline::GetNom(Base, s.Discipline);
          l.GenreDuree = s.GenreDuree;
          if (v.Classes.size() == 1) {
            l.TexteClasses = TClassePrev::Nom(Base, v.Classes.front());
          } else if (v.Classes.size() > 1) {
            std::string noms;
            for (const std::uint32_t c : v.Classes) noms += (noms.empty() ? "" : ", ") + TClassePrev::Nom(Base, c);
            TraduireFormat("WinStructureClassePrevClasses",
                           {TArgFormat(static_cast<std::int32_t>(v.Classes.size())), TArgFormat(noms)}, l.TexteClasses);
          }
          l.NumMatiere = haut.Matiere;
          l.Matiere = RangMatiere(haut.Matiere);
          l.Modalite = haut.ModaliteDElection;
          l.EstFils = estFils ? 1 : 0;
          l.Duree = TServicesClassePrev::Duree(Base, service, s.GenreDuree);
          l.Groupes = s.GenreDuree != 0 || v.Alignement() ? 1 : 0;
          l.Nombre = s.NombreStructures;
          l.Besoins = l.Duree * l.Nombre;
          l.BesoinsPonderes = l.Besoins * Coefficient(sc.Ponderation);
          l.Attribue = -1;
          Table.push_back(std::move(l));
        }
      }
    }
  }
  Trier(true);
  AttribuerEffectifs();
  AjouterSousTotaux();
  Trier(true);
}

// Each class of a row, unless already counted with one of the row's MEF, credits the row of
// its subject that holds it with the most pupils in those MEF; the pairs (class, MEF) counted
// then follow the credited row's structure. Every class of a row is matched against the MEF of
// the row's own structure.
void TInfosAffichageStructureClassePrev::AttribuerEffectifs() {
  std::set<std::pair<std::uint32_t, std::uint32_t>> comptees;
  for (std::size_t debut = 0; debut < Table.size();) {
    std::size_t fin = debut + 1;
    while (fin < Table.size() && lscMemeMatiere(Table[fin], Table[debut])) ++fin;
    comptees.clear();
    for (std::size_t i = debut; i < fin; ++i) {
      const TStructureVue& propre = Vue(Table[i].Source);
      for (const std::uint32_t classe : propre.Classes) {
        if (std::any_of(propre.Mefs.begin(), propre.Mefs.end(),
                        [&](std::uint32_t m) { return comptees.count({classe, m}) != 0; }))
          continue;
        std::size_t gardee = fin;
        std::int64_t meilleure = 0;
        for (std::size_t j = debut; j < fin; ++j) {
          const TStructureVue& v = Vue(Table[j].Source);
          const auto service = std::find_if(v.Services.begin(), v.Services.end(), [&](const TServiceVu& s) {
            return s.Classe == classe && lscCroisent(s.Mefs, propre.Mefs);
          });
          if (service == v.Services.end()) continue;
          const std::int64_t valeur = v.Global ? v.Effectif : service->Effectif;
          if (gardee == fin || valeur > meilleure || (valeur == meilleure && Vue(Table[gardee].Source).Alignement())) {
            gardee = j;
            meilleure = valeur;
          }
        }
        const TStructureVue& creditee = gardee != fin ? Vue(Table[gardee].Source) : propre;
        if (gardee != fin) {
          std::int32_t& a = Table[gardee].Attribue;
          a = a == -1 ? static_cast<std::int32_t>(meilleure) : a + static_cast<std::int32_t>(meilleure);
        }
        for (const std::uint32_t m : creditee.Mefs) {
          if (creditee.Global)
            for (const std::uint32_t c : creditee.Classes) comptees.insert({c, m});
          else
            comptees.insert({classe, m});
        }
      }
    }
    debut = fin;
  }
}

// Walking the details, a change of subject, sub-subject or discipline closes that group: a
// discipline subtotal when a sub-subject holds several disciplines, a sub-subject subtotal
// when a subject holds several sub-subjects, and always the subject total with its attributed
// and expected headcounts.
void TInfosAffichageStructureClassePrev::AjouterSousTotaux() {
  std::vector<TLigneStructurePrev> ajoutees;
  TCumul cumuls[3];  // discipline, sub-subject, subject
  bool disciplineEcrite = false, sousMatiereEcrite = false, disciplineDepuisSousMatiere = false;
  auto ligne = [&](const TLigneStructurePrev& d, std::uint8_t genre, const TCumul& c) {
    TLigneStructurePrev t;
    t.Genre = genre;
    t.Matiere = d.Matiere;
    t.NumMatiere = d.NumMatiere;
    t.Modalite = d.Modalite;
    t.SousMatiere = d.SousMatiere;
    t.NumSousMatiere = d.NumSousMatiere;
    t.Discipline = d.Discipline;
    t.NumDiscipline = d.NumDiscipline;
    t.Besoins = c.Besoins;
    t.BesoinsPonderes = c.BesoinsPonderes;
    std::vector<std::uint32_t> rangs;
    for (const std::uint32_t m : c.Mefs)
      if (const std::uint32_t r = RangMEF(m); r != 0) rangs.push_back(r);
    std::sort(rangs.begin(), rangs.end());
    t.TexteMef = TMEF::TexteListe(Base, rangs);
    t.Mefs = c.Mefs;
    return t;
  };
  auto fermerDiscipline = [&](const TLigneStructurePrev& d) {
    ajoutees.push_back(ligne(d, SousTotalDiscipline, cumuls[0]));
    disciplineEcrite = disciplineDepuisSousMatiere = true;
  };
  auto fermerSousMatiere = [&](const TLigneStructurePrev& d) {
    if (disciplineEcrite) fermerDiscipline(d);
    TLigneStructurePrev t = ligne(d, SousTotalSousMatiere, cumuls[1]);
    if (disciplineEcrite) t.Discipline = t.NumDiscipline = 0;
    ajoutees.push_back(std::move(t));
    sousMatiereEcrite = true;
    disciplineEcrite = disciplineDepuisSousMatiere = false;
  };
  auto fermerMatiere = [&](const TLigneStructurePrev& d) {
    if (sousMatiereEcrite)
      fermerSousMatiere(d);
    else if (disciplineEcrite)
      fermerDiscipline(d);
    TLigneStructurePrev t = ligne(d, TotalMatiere, cumuls[2]);
    if (sousMatiereEcrite) t.SousMatiere = t.NumSousMatiere = 0;
    if (disciplineDepuisSousMatiere) t.Discipline = t.NumDiscipline = 0;
    t.Effectif = cumuls[2].Attribues;
    std::uint64_t relations = 0, mefs = 0;
    for (const auto& [r, effectif] : cumuls[2].Relations) relations += effectif;
    for (const std::uint32_t m : cumuls[2].Mefs) mefs += TMEF::GetEffectifMEF(Base, m);
    t.Attendu = static_cast<std::uint32_t>(std::min(relations, mefs));
    AjouterAuxTotaux(t);
    ajoutees.push_back(std::move(t));
    disciplineEcrite = sousMatiereEcrite = disciplineDepuisSousMatiere = false;
  };

  const TLigneStructurePrev* precedente = nullptr;
  for (const TLigneStructurePrev& d : Table) {
    int premierRemis = -1;  // the accumulators from 0 to this one start again
    if (precedente != nullptr) {
      if (!lscMemeMatiere(d, *precedente)) {
        fermerMatiere(*precedente);
        premierRemis = 2;
      } else if (d.SousMatiere != precedente->SousMatiere) {
        fermerSousMatiere(*precedente);
        premierRemis = 1;
      } else if (d.Discipline != precedente->Discipline) {
        fermerDiscipline(*precedente);
        premierRemis = 0;
      }
    } else {
      premierRemis = 2;
    }
    for (int i = 0; i <= premierRemis && i < 3; ++i) cumuls[i] = TCumul{};
    for (TCumul& c : cumuls) {
      for (const TServiceVu& s : Vue(d.Source).Services) {
        c.Mefs.insert(s.Mefs.begin(), s.Mefs.end());
        for (const std::uint32_t r : s.Relations) {
          TypeRelationMatiereMEF rel;
          if (c.Relations.count(r) == 0 && TRelationMatiereMEF::Lire(Base, r, rel)) c.Relations[r] = rel.Effectif;
        }
      }
      c.Besoins += d.Besoins;
      c.BesoinsPonderes += d.BesoinsPonderes;
      if (d.Attribue > 0) c.Attribues += static_cast<std::uint32_t>(d.Attribue);
    }
    precedente = &d;
  }
  if (precedente != nullptr) fermerMatiere(*precedente);
  for (TLigneStructurePrev& t : ajoutees) Table.push_back(std::move(t));
}

}  // namespace brevanor
