// The list print dialogs' own options in their bags, read key by key (an absent key keeps its
// default) and written in a fixed order; compiled on its own into the print options' fuzz
// target as well.
#include "print/lists/ContraintesMatieresImp.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/EtatServicesImp.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/FichesIdentiteImp.h"
#include "print/lists/ModesFiche.h"
#include "print/framework/ImpressionRapport.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/lists/PoidsMatieresImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

// These names are the saved form of the options: after a renaming, values stored under the old key
// are no longer found and the defaults apply.
constexpr const char* cleMatieresEquipes = "ImprimerMatiereProf";
constexpr const char* cleHeuresEquipes = "ImprimerHeureProf";
constexpr const char* cleUneListeEquipes = "UneListeParPage";
constexpr const char* cleTriEquipes = "TriMatiere";

}  // namespace

BV_DEFINIR_CLASSE(TOptionsListeCours, TOptionsImprimableOldListe)

void TOptionsListeCours::Echanger(TProprietes& sac, TSensEchange sens) {
  // The inherited keys are exchanged first, in the same direction; sens decides whether the fields
  // below are filled from the bag or written to it.
  TOptionsImprimableOldListe::Echanger(sac, sens);
  sac.EchangerBooleen(CleFusionDate, FusionDate, sens);
  sac.EchangerBooleen(ClePeriodeDansLeTitre, PeriodeDansLeTitre, sens);
}

TProprietes& TModesFiche::Noeud(TProprietes& sac, std::int32_t mode) const {
  return SacImbrique(sac, NomNoeud(mode));
}

void TModesFiche::LireMode(TProprietes& sac) {
  // Missing, or of another kind: mode 0, written at once.
  TypeValeurProp v;
  // Writing 0 here leaves an integer under the key, so the read below no longer meets a value of
  // another kind.
  if (!sac.Trouver(Cle, v) || v.Genre() != tvInteger) sac.Modifier(Cle, ValeurPropEntier(0));
  // Only 1 selects mode 1: a stored 2 or -1 gives mode 0, and the bag keeps that stored value
  // until EnregistrerMode writes ChoixImp over it.
  ChoixImp = sac.LireEntier(Cle, 0) == 1 ? 1 : 0;
  (void)Noeud(sac, 0);
  (void)Noeud(sac, 1);
}

// The bag can't be const even for reading, because Noeud creates the mode's node when it is
// missing.
void TModesFiche::LireOptionsMode(TProprietes& sac, TRapport& rapport) const { rapport.LireOptions(Noeud(sac, ChoixImp)); }

void TModesFiche::EnregistrerMode(TProprietes& sac, TRapport& rapport) const {
  sac.Modifier(Cle, ValeurPropEntier(ChoixImp));
  // A new empty bag replaces the node, so keys of an earlier save that the report doesn't write
  // again disappear. The other mode's node is left as it was. This must come before EcrireOptions,
  // whose output it would otherwise erase.
  sac.Modifier(NomNoeud(ChoixImp), ValeurPropProprietes(CreerPossede<TProprietes>()));
  (void)rapport.EcrireOptions(Noeud(sac, ChoixImp));
}

// ---- The teacher sheet dialog's choices

namespace {
constexpr const char* cleChoixFicheVS = "ChoixImp";
TModesFiche noeudsFicheVS() { return TModesFiche(cleChoixFicheVS, "Liste", "Fiche"); }
}  // namespace

void TChoixFicheVS::Lire(TProprietes& sac) {
  TypeValeurProp v;
  // This doesn't go through LireMode, which knows two modes and would turn a stored 2, the
  // statement, into 0. The fallback differs too: ChoixEtat instead of 0.
  if (!sac.Trouver(cleChoixFicheVS, v) || v.Genre() != tvInteger) sac.Modifier(cleChoixFicheVS, ValeurPropEntier(ChoixEtat));
  const std::int32_t c = sac.LireEntier(cleChoixFicheVS, ChoixEtat);
  // A stored 3 or -1 reads as ChoixEtat, while 0, 1 and 2 pass unchanged.
  Choix = c >= ChoixListe && c <= ChoixEtat ? c : ChoixEtat;
  const TModesFiche noeuds = noeudsFicheVS();
  (void)noeuds.Noeud(sac, ChoixListe);
  (void)noeuds.Noeud(sac, ChoixFiche);
}

void TChoixFicheVS::EcrireChoix(TProprietes& sac) const { sac.Modifier(cleChoixFicheVS, ValeurPropEntier(Choix)); }

void TChoixFicheVS::LireOptions(TProprietes& sac, TRapportListeZOK& rapport) const {
  // The statement has no node. Without this return its value 2 would go through NomNoeud, which
  // takes anything but 1 for mode 0, and the list's options would be read in its place.
  if (Choix == ChoixEtat) return;
  TModesFiche noeuds = noeudsFicheVS();
  // ChoixListe and ChoixFiche have the values 0 and 1, so the choice serves directly as the mode
  // of the two nodes.
  noeuds.ChoixImp = Choix;
  TOptionsImprimableListe& o = rapport.GetOptionsListe();
  if (Choix == ChoixListe) {
    // The title is set before the node is read and not again afterwards, so whatever title the
    // read puts in the options stays.
    o.Titre = TraduireOuCle("FicImpRessourceProfesseurListeListe");
    noeuds.LireOptionsMode(sac, rapport);
    return;
  }
  // Run on both sides of the read: the first call sets the values the read starts from, the second
  // removes a page title or restores a document title that the saved options changed.
  const auto sansTitre = [&] {
    o.AvecTitre = false;
    o.Titre.clear();
    rapport.Options().TitreRapport = TitreFichesCoordonneesProfesseurs;
  };
  sansTitre();
  noeuds.LireOptionsMode(sac, rapport);
  sansTitre();
}

void TChoixFicheVS::Enregistrer(TProprietes& sac, TRapportListeZOK& rapport) const {
  // Leaving here also protects the list's saved options: EnregistrerMode with choice 2 would empty
  // and rewrite the "Liste" node.
  if (Choix == ChoixEtat) {
    EcrireChoix(sac);
    return;
  }
  TModesFiche noeuds = noeudsFicheVS();
  noeuds.ChoixImp = Choix;
  noeuds.EnregistrerMode(sac, rapport);
}

// No bag and a missing key both give true. The key is the one TOptionsListeCours exchanges, and
// the subject weights options use it through this function.
bool LirePeriodeDansLeTitre(const TProprietes* sac) {
  return sac == nullptr || sac->LireBooleen(ClePeriodeDansLeTitre, true);
}

void EcrirePeriodeDansLeTitre(TProprietes& sac, bool valeur) {
  sac.EchangerBooleen(ClePeriodeDansLeTitre, valeur, seEcrire);
}

TOptionsEquipesPedagogiques LireOptionsEquipesPedagogiques(const TProprietes* sac) {
  // The initial values of the structure are the defaults, both when there is no bag and for each
  // key that is absent.
  TOptionsEquipesPedagogiques o;
  if (sac == nullptr) return o;
  o.Matieres = sac->LireBooleen(cleMatieresEquipes, o.Matieres);
  o.Heures = sac->LireBooleen(cleHeuresEquipes, o.Heures);
  o.UneListeParPage = sac->LireBooleen(cleUneListeEquipes, o.UneListeParPage);
  o.TriMatiere = sac->LireBooleen(cleTriEquipes, o.TriMatiere);
  return o;
}

void EcrireOptionsEquipesPedagogiques(TProprietes& sac, const TOptionsEquipesPedagogiques& o) {
  // The exchange calls serve for reading as well and need a variable they can modify, so the const
  // options are copied first.
  TOptionsEquipesPedagogiques c = o;
  sac.EchangerBooleen(cleMatieresEquipes, c.Matieres, seEcrire);
  sac.EchangerBooleen(cleHeuresEquipes, c.Heures, seEcrire);
  sac.EchangerBooleen(cleUneListeEquipes, c.UneListeParPage, seEcrire);
  sac.EchangerBooleen(cleTriEquipes, c.TriMatiere, seEcrire);
}

TOptionsPoidsMatieres LireOptionsPoidsMatieres(const TProprietes* sac) {
  TOptionsPoidsMatieres o;
  if (sac == nullptr) return o;
  o.UneClasseParPage = sac->LireBooleen(CleUneClasseParPage, false);
  o.PeriodeDansLeTitre = LirePeriodeDansLeTitre(sac);
  return o;
}
void EcrireOptionsPoidsMatieres(TProprietes& sac, const TOptionsPoidsMatieres& o) {
  bool v = o.UneClasseParPage;
  sac.EchangerBooleen(CleUneClasseParPage, v, seEcrire);
  EcrirePeriodeDansLeTitre(sac, o.PeriodeDansLeTitre);
}

bool LireUnCoupleParPage(const TProprietes* sac) {
  // Without a bag the answer is false, unlike LirePeriodeDansLeTitre, which answers true.
  return sac != nullptr && sac->LireBooleen(CleUnCoupleParPage, false);
}
void EcrireUnCoupleParPage(TProprietes& sac, bool valeur) { sac.EchangerBooleen(CleUnCoupleParPage, valeur, seEcrire); }

TOptionsEtatsDebutCours LireOptionsEtatsDebutCours(const TProprietes* sac) {
  TOptionsEtatsDebutCours o;
  // Set before the bag is tested, so the translated title serves both when there is no bag and
  // when the title key is absent.
  o.TitreRubrique = TraduireOuCle("FicImpEtatDebutCoursEmargement");
  if (sac != nullptr) {
    o.TriParSalle = sac->LireBooleen("TriParSalleImp", o.TriParSalle);
    o.TitreRubrique = sac->LireChaine("TitreRubriqueImp", o.TitreRubrique);
    o.UnPasHoraireParPage = sac->LireBooleen("UnPasHoraireParPage", o.UnPasHoraireParPage);
    o.ColonneEmargement = sac->LireBooleen("ColonneEmargement", o.ColonneEmargement);
  }
  // Cut on reading as on entry.
  o.TitreRubrique = platform::PremiersCaracteres(o.TitreRubrique, LongueurTitreRubriqueEdc);
  return o;
}

// The title is written at its full length; the cut to LongueurTitreRubriqueEdc is made by
// LireOptionsEtatsDebutCours.
void EcrireOptionsEtatsDebutCours(TProprietes& sac, const TOptionsEtatsDebutCours& o) {
  TOptionsEtatsDebutCours c = o;
  sac.EchangerBooleen("TriParSalleImp", c.TriParSalle, seEcrire);
  sac.EchangerChaine("TitreRubriqueImp", c.TitreRubrique, seEcrire);
  sac.EchangerBooleen("UnPasHoraireParPage", c.UnPasHoraireParPage, seEcrire);
  sac.EchangerBooleen("ColonneEmargement", c.ColonneEmargement, seEcrire);
}

// ---- The service statement's options

const std::array<const char*, NombreOptionsEtatServices> ClesOptionsEtatServices{
    "BTelephone1",       "BTelephone2",    "BDateNaissance", "BLieuNaissance",     "BNoInsee",
    "BDiplomePlusEleve", "BNoteInspection", "BInspecteur",   "BDateEntreeEchelon", "BPosteCommentaire",
    "BComplementService", "BSignatureChefEtb", "BEmail"};

// Same order as ClesOptionsEtatServices and the pointers in OptionEtatServices: index 6 is the
// inspection note in all three. An option added or moved in one must be added or moved in the
// others. A text left out here would still compile and leave a null pointer at the end.
const std::array<const char*, NombreOptionsEtatServices> ClesTextesOptionsEtatServices{
    "FicAffInfosProfesseurIdentTel1",
    "FicAffInfosProfesseurIdentTel2",
    "FicAffInfosProfesseurIdentDateNaissance",
    "FicAffInfosProfesseurIdentLieuNaissance",
    "FicAffInfosProfesseurNumeroINSEE",
    "FicAffInfosProfesseurIdentDiplome",
    "FicImpVSProfesseurFicheIdentDateEtNoteInspection",
    "FicImpVSProfesseurFicheIdentInspecteur",
    "FicAffInfosProfesseurDateEntreeEchelon",
    "FicImpVSProfesseurFicheIdentCommentaire",
    "FicAffInfosProfesseurEnseignementEtablissementVS",
    "FicImpVSProfesseurFicheIdentSignatureChefEtb",
    "FicAffInfosProfesseurIdentEmail"};

// The pointer leads into o itself, so writing through it changes the option, and it is valid only
// as long as o is. An index past the last option gives null.
bool* OptionEtatServices(TOptionsEtatServices& o, std::size_t i) {
  bool* options[] = {&o.Telephone1,       &o.Telephone2,     &o.DateNaissance,     &o.LieuNaissance,
                     &o.NoInsee,          &o.DiplomePlusEleve, &o.NoteInspection,  &o.Inspecteur,
                     &o.DateEntreeEchelon, &o.PosteCommentaire, &o.ComplementService, &o.SignatureChefEtb,
                     &o.Email};
  return i < NombreOptionsEtatServices ? options[i] : nullptr;
}

// The values o holds on entry are the defaults: an absent key leaves its option as it was, and
// without a bag nothing changes.
void LireOptionsEtatServices(const TProprietes* sac, TOptionsEtatServices& o) {
  if (sac == nullptr) return;
  for (std::size_t i = 0; i < NombreOptionsEtatServices; ++i) {
    // The loop bound keeps i in range, so the pointer is never null here.
    bool* v = OptionEtatServices(o, i);
    *v = sac->LireBooleen(ClesOptionsEtatServices[i], *v);
  }
}

void EcrireOptionsEtatServices(TProprietes& sac, const TOptionsEtatServices& o) {
  TOptionsEtatServices c = o;
  for (std::size_t i = 0; i < NombreOptionsEtatServices; ++i)
    sac.EchangerBooleen(ClesOptionsEtatServices[i], *OptionEtatServices(c, i), seEcrire);
}

}  // namespace brevanor
