<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>AutoClean_c</name>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>IN PROGRESS</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>WAIT DOOR</source>
        <translation>ATTENTE PORTE</translation>
    </message>
    <message>
        <source>WAIT DRIP TRAY</source>
        <translation>ATTENTE PLATEAU D'ÉGOUTTAGE</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>NO CLEANER     </source>
        <translation>AUCUN NETTOYANT     </translation>
    </message>
    <message>
        <source>INVALID CLEANER</source>
        <translation>NETTOYANT NON VALIDE</translation>
    </message>
    <message>
        <source>NOT DETECTED</source>
        <translation>NON DÉTECTÉ</translation>
    </message>
    <message>
        <source>SENSOR COMM</source>
        <translation>COMM. CAPTEUR</translation>
    </message>
    <message>
        <source>PUMP TIMEOUT</source>
        <translation>DÉLAI POMPE DÉPASSÉ</translation>
    </message>
    <message>
        <source>PISTON TIMEOUT</source>
        <translation>DÉLAI PISTON DÉPASSÉ</translation>
    </message>
    <message>
        <source>SENSOR RANGE</source>
        <translation>PLAGE CAPTEUR</translation>
    </message>
    <message>
        <source>PUMP ERROR</source>
        <translation>ERREUR POMPE</translation>
    </message>
    <message>
        <source>PISTON ERROR</source>
        <translation>ERREUR PISTON</translation>
    </message>
    <message>
        <source>DRAIN BLOCKED</source>
        <translation>VIDANGE BLOQUÉE</translation>
    </message>
    <message>
        <source>INVALID            </source>
        <translation>NON VALIDE            </translation>
    </message>
    <message>
        <source>IN PROGRESS - PRE RINSE</source>
        <translation>EN COURS - PRÉ-RINÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - INSERT TUBE</source>
        <translation>EN COURS - INSÉRER LE TUBE</translation>
    </message>
    <message>
        <source>IN PROGRESS - PRIME</source>
        <translation>EN COURS - AMORÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - DRAIN</source>
        <translation>EN COURS - VIDANGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - RECLAIM</source>
        <translation>EN COURS - RÉCUPÉRATION</translation>
    </message>
    <message>
        <source>IN PROGRESS - DOSE</source>
        <translation>EN COURS - DOSAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - REFILL</source>
        <translation>EN COURS - REMPLISSAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - RINSE</source>
        <translation>EN COURS - RINÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - FINISH RINSE</source>
        <translation>EN COURS - RINÇAGE FINAL</translation>
    </message>
    <message>
        <source>IN PROGRESS - REMOVE TUBE</source>
        <translation>EN COURS - RETIRER LE TUBE</translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER </source>
        <translation>EN COURS - RACLEUR </translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER</source>
        <translation>EN COURS - RACLEUR</translation>
    </message>
    <message>
        <source>CLEANING UP</source>
        <translation>NETTOYAGE</translation>
    </message>
    <message>
        <source>NO CLEANER</source>
        <translation>AUCUN NETTOYANT</translation>
    </message>
    <message>
        <source>SYSTEM ERROR LOCKOUT</source>
        <translation>VERROUILLAGE ERREUR SYSTÈME</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>STOPPING</source>
        <translation>ARRÊT EN COURS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NON VALIDE</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <translation>VIDE</translation>
    </message>
    <message>
        <source>Chamber Rinse</source>
        <translation>Rinçage de la chambre</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Rinçage du racleur</translation>
    </message>
    <message>
        <source>Pickup Tube Prime(PreRinse)</source>
        <translation>Amorçage du tube d&apos;aspiration (prérinçage)</translation>
    </message>
    <message>
        <source>Pickup Tube Prime</source>
        <translation>Amorçage du tube d&apos;aspiration</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Rinçage final</translation>
    </message>
    <message>
        <source>Sensor Rinse</source>
        <translation>Rinçage du capteur</translation>
    </message>
    <message>
        <source>Clean Tank Drain</source>
        <translation>Vidange du réservoir de nettoyant</translation>
    </message>
    <message>
        <source>Clean Tank Reclaim(above counter)</source>
        <translation>Récupération du réservoir de nettoyant (sur le comptoir)</translation>
    </message>
    <message>
        <source>Chamber Dose</source>
        <translation>Dose dans la chambre</translation>
    </message>
    <message>
        <source>Above Counter Refill(w/ Rinse)</source>
        <translation>Remplissage sur le comptoir (avec rinçage)</translation>
    </message>
    <message>
        <source>Above Counter Refill</source>
        <translation>Remplissage sur le comptoir</translation>
    </message>
    <message>
        <source>Service Prime</source>
        <translation>Amorçage de service</translation>
    </message>
    <message>
        <source>Service Pull In Pickup</source>
        <translation>Service : rentrer le tube d&apos;aspiration</translation>
    </message>
    <message>
        <source>Service Refill</source>
        <translation>Remplissage de service</translation>
    </message>
    <message>
        <source>Service Engineer Refill</source>
        <translation>Remplissage du technicien</translation>
    </message>
    <message>
        <source>Service Dose</source>
        <translation>Dose de service</translation>
    </message>
    <message>
        <source>Service Drain</source>
        <translation>Vidange de service</translation>
    </message>
    <message>
        <source>Service Reclaim</source>
        <translation>Récupération de service</translation>
    </message>
    <message>
        <source>Service Sensor Rinse</source>
        <translation>Rinçage de service du capteur</translation>
    </message>
    <message>
        <source>Service Chamber Rinse</source>
        <translation>Rinçage de service de la chambre</translation>
    </message>
    <message>
        <source>Service Finish Rinse</source>
        <translation>Rinçage final de service</translation>
    </message>
    <message>
        <source>Service Exit Chamber Rinse</source>
        <translation>Rinçage de la chambre en sortie de service</translation>
    </message>
    <message>
        <source>Service Exit Finish Rinse</source>
        <translation>Rinçage final en sortie de service</translation>
    </message>
    <message>
        <source>Service Exit Chamber/Finish Rinse</source>
        <translation>Rinçage de la chambre et final en sortie de service</translation>
    </message>
    <message>
        <source>Periodic Finish Rinse</source>
        <translation>Rinçage final périodique</translation>
    </message>
    <message>
        <source>Service Reset</source>
        <translation>Réinitialisation de service</translation>
    </message>
    <message>
        <source>Service Push Out Pickup</source>
        <translation>Service : sortir le tube d&apos;aspiration</translation>
    </message>
</context>
<context>
    <name>BeverageStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>ControlBoard_c</name>
    <message>
        <source>Not Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Waiting For Door Close</source>
        <translation>En attente de la fermeture de la porte</translation>
    </message>
    <message>
        <source>Waiting For Drip Tray Install</source>
        <translation>En attente de l'installation de l'égouttoir</translation>
    </message>
    <message>
        <source>Draining</source>
        <translation>Vidange</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Sensor Test</source>
        <translation>Test des capteurs</translation>
    </message>
    <message>
        <source>Torque Test</source>
        <translation>Test de couple</translation>
    </message>
    <message>
        <source>Pressure Test</source>
        <translation>Test de pression</translation>
    </message>
    <message>
        <source>Inlet connected and supply on</source>
        <translation>Entrée raccordée et alimentation ouverte</translation>
    </message>
    <message>
        <source>Inlet blocked</source>
        <translation>Entrée bloquée</translation>
    </message>
    <message>
        <source>Upper piston blocked</source>
        <translation>Piston supérieur bloqué</translation>
    </message>
    <message>
        <source>Chiller blocked</source>
        <translation>Refroidisseur bloqué</translation>
    </message>
    <message>
        <source>Chiller water blocked</source>
        <translation>Eau du refroidisseur bloquée</translation>
    </message>
    <message>
        <source>Hot water bypass blocked</source>
        <translation>Dérivation d'eau chaude bloquée</translation>
    </message>
    <message>
        <source>Piston Error</source>
        <translation>Erreur du piston</translation>
    </message>
    <message>
        <source>Color sensor blocked</source>
        <translation>Capteur de couleur bloqué</translation>
    </message>
    <message>
        <source>Direct hot water valve blocked</source>
        <translation>Vanne directe d'eau chaude bloquée</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>DataLogTable</name>
    <message>
        <source>Unit ID</source>
        <translation>ID de l'unité</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Temps de marche</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Donnée2</translation>
    </message>
    <message>
        <source>Data3</source>
        <translation>Donnée3</translation>
    </message>
    <message>
        <source>Data4</source>
        <translation>Donnée4</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin :  </translation>
    </message>
    <message>
        <source>Event Type Filter</source>
        <translation>Filtre par type d'événement</translation>
    </message>
    <message>
        <source>Product Filter</source>
        <translation>Filtre par produit</translation>
    </message>
</context>
<context>
    <name>DateTime_c</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>DrinkMetrics_c</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
    <message>
        <source> : Drink Summary Report for </source>
        <translation> : Rapport récapitulatif des boissons pour </translation>
    </message>
    <message>
        <source> , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 5h - 10h, 10h - 12h, 12h - 15h, 15h - 18h, 18h - 5h, 30 derniers jours, 60 derniers jours, 90 derniers jours, Total</translation>
    </message>
    <message>
        <source> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, 30 derniers jours, 60 derniers jours, 90 derniers jours, Total</translation>
    </message>
    <message>
        <source> , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total</source>
        <translation> , Dimanche, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Total</translation>
    </message>
    <message>
        <source>Total # Drinks</source>
        <translation>Nombre total de boissons</translation>
    </message>
    <message>
        <source>By Drink Size</source>
        <translation>Par format</translation>
    </message>
    <message>
        <source>By Coffee Recipe Name</source>
        <translation>Par recette de café</translation>
    </message>
    <message>
        <source>  50/50 (</source>
        <translation>  50/50 (</translation>
    </message>
    <message>
        <source>By Category</source>
        <translation>Par catégorie</translation>
    </message>
</context>
<context>
    <name>EventLogExport</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>SUCCESS </source>
        <translation>RÉUSSITE </translation>
    </message>
    <message>
        <source>Exporting the Event Log was Successful</source>
        <translation>Le journal des événements a été exporté avec succès</translation>
    </message>
    <message>
        <source>FAILURE! </source>
        <translation>ÉCHEC ! </translation>
    </message>
    <message>
        <source>Exporting the Event Log Failed</source>
        <translation>L'exportation du journal des événements a échoué</translation>
    </message>
</context>
<context>
    <name>EventManager_c</name>
    <message>
        <source>N/A</source>
        <translation>S.O.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>ReActivation</source>
        <translation>Réactivation</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Confirmé</translation>
    </message>
</context>
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HistoryLogTable</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ImportExport_c</name>
    <message>
        <source>Copying </source>
        <translation>Copie de </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>Manquant </translation>
    </message>
    <message>
        <source>Invalid </source>
        <translation>Non valide </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(D) or Current(C/M) Files) </source>
        <translation>Non supprimés (fichiers non modifiés (D) ou actuels (C/M)) </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) </source>
        <translation>Non supprimés (fichiers non modifiés (U) ou actuels/modifiés (C/M)) </translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Suppression de </translation>
    </message>
    <message>
        <source>Error Removing </source>
        <translation>Erreur de suppression </translation>
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Values Modified!</source>
        <translation>Valeurs modifiées!</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>MobileOrderDialog</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mobile Device Order Mode</source>
        <translation>Mode commande par appareil mobile</translation>
    </message>
    <message>
        <source>Please Make Selections and Enter</source>
        <translation>Faites vos choix et entrez</translation>
    </message>
    <message>
        <source>This Code on the Mobile Device</source>
        <translation>ce code sur l’appareil mobile</translation>
    </message>
    <message>
        <source>Your Drink Will Begin In:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>0 (Off), </source>
        <translation>0 (arrêt), </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>PasswordKeypad</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>ProductStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>Product_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Pâle</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Foncé</translation>
    </message>
</context>
<context>
    <name>Recipe_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Iced Coffee</source>
        <translation>Café glacé</translation>
    </message>
    <message>
        <source>Chai Latte</source>
        <translation>Chai latté</translation>
    </message>
    <message>
        <source>Hot Chocolate</source>
        <translation>Chocolat chaud</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
</context>
<context>
    <name>RecipeController_c</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>StatisticsAdvanced</name>
    <message>
        <source>Export Today's Reports</source>
        <translation>Exporter les rapports du jour</translation>
    </message>
    <message>
        <source>Export Yesterday's Reports</source>
        <translation>Exporter les rapports d'hier</translation>
    </message>
    <message>
        <source>Export This Range Reports</source>
        <translation>Exporter les rapports de la période</translation>
    </message>
    <message>
        <source>Exporting Today's Report</source>
        <translation>Exportation du rapport du jour</translation>
    </message>
    <message>
        <source>Exporting Yesterday's Report</source>
        <translation>Exportation du rapport d'hier</translation>
    </message>
    <message>
        <source>Exporting Date Range Report</source>
        <translation>Exportation du rapport de la période</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Reports was Successful</source>
        <translation>RÉUSSITE 
 
Les rapports ont été exportés</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Reports Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation des rapports a échoué</translation>
    </message>
    <message>
        <source>Advanced Reports</source>
        <translation>Rapports avancés</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin :  </translation>
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Export In Progress</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
</context>
<context>
    <name>StatisticsResetButton</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>TotalProductStatisticsContainer</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>TotalStatisticsContainer</name>
    <message>
        <source>Coffee 1</source>
        <translation>Café 1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>WATER PUMP ERROR: </source>
        <translation>ERREUR DE POMPE À EAU : </translation>
    </message>
    <message>
        <source>BREW ERROR: </source>
        <translation>ERREUR D’INFUSION : </translation>
    </message>
    <message>
        <source>SWIPER ERROR: </source>
        <translation>ERREUR DU RACLEUR : </translation>
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation>ERREUR DU PISTON : </translation>
    </message>
    <message>
        <source>Cleaner low</source>
        <translation>Nettoyant bas</translation>
    </message>
    <message>
        <source>Please have cleaner available</source>
        <translation>Prévoyez du nettoyant</translation>
    </message>
    <message>
        <source>Please refill cleaner</source>
        <translation>Remplissez le nettoyant</translation>
    </message>
    <message>
        <source>Clean remaining</source>
        <translation>nettoyage restant</translation>
    </message>
    <message>
        <source>Cleans remaining</source>
        <translation>nettoyages restants</translation>
    </message>
    <message>
        <source>Cleaner Invalid</source>
        <translation>Nettoyant non valide</translation>
    </message>
    <message>
        <source>Drain cleaner</source>
        <translation>Videz le nettoyant</translation>
    </message>
    <message>
        <source>Cleaner out</source>
        <translation>Plus de nettoyant</translation>
    </message>
    <message>
        <source>additional clean(s) remaining</source>
        <translation>nettoyage(s) supplémentaire(s) restant(s)</translation>
    </message>
    <message>
        <source>Cleaner Empty</source>
        <translation>Nettoyant vide</translation>
    </message>
    <message>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Nettoyant vide - Remplacez ou remplissez</translation>
    </message>
    <message>
        <source>INVALID CODE ENTERED</source>
        <translation>CODE NON VALIDE</translation>
    </message>
    <message>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>VÉRIFIEZ CI-DESSOUS ET RÉESSAYEZ</translation>
    </message>
    <message>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BOISSON NON DISPONIBLE</translation>
    </message>
    <message>
        <source>PLEASE TRY AGAIN</source>
        <translation>VEUILLEZ RÉESSAYER</translation>
    </message>
    <message>
        <source>Recipe Dispense Command</source>
        <translation>Commande de recette</translation>
    </message>
    <message>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>La machine ou la recette n’est pas disponible pour le moment?</translation>
    </message>
    <message>
        <source>Scan to Order</source>
        <translation>Balayez pour commander</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>FACTORY MODE</source>
        <translation>MODE USINE</translation>
    </message>
    <message>
        <source>Mobile Device Ordering Only</source>
        <translation>Commandes par appareil mobile seulement</translation>
    </message>
    <message>
        <source>Code unavailable</source>
        <translation>Code non disponible</translation>
    </message>
    <message>
        <source>Scan this Code to Order</source>
        <translation>Balayez ce code pour commander</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
</context>
<context>
    <name>uiActiveNotices</name>
    <message>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cause of Alert</source>
        <translation>Cause de l'alerte</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
    <message>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <source>No Contact Name Provided</source>
        <translation>Aucun nom de contact fourni</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>(000)000-0000</source>
        <translation>(000)000-0000</translation>
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>US</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Show Language Selector</source>
        <translation>Afficher le sélecteur de langue</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>Cleaning Screen</source>
        <translation>Écran de nettoyage</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Clock Type</source>
        <translation>Type d'horloge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_DEBUG</name>
    <message>
        <source>Group Requests</source>
        <translation>Demandes de groupe</translation>
    </message>
    <message>
        <source>Send Asset Data</source>
        <translation>Envoyer les données d'actifs</translation>
    </message>
    <message>
        <source>Send Settings Data</source>
        <translation>Envoyer les données de réglages</translation>
    </message>
    <message>
        <source>Send Status Data</source>
        <translation>Envoyer les données d'état</translation>
    </message>
    <message>
        <source>Send Statistics Data</source>
        <translation>Envoyer les données statistiques</translation>
    </message>
    <message>
        <source>Send Alarms</source>
        <translation>Envoyer les alarmes</translation>
    </message>
    <message>
        <source>Send Event Snapshot Data</source>
        <translation>Envoyer l'instantané des événements</translation>
    </message>
    <message>
        <source>Send Recipe Data</source>
        <translation>Envoyer les données de recettes</translation>
    </message>
    <message>
        <source>Event Activations</source>
        <translation>Activation d'événements</translation>
    </message>
    <message>
        <source>Event Id</source>
        <translation>No d'événement</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>DeActivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Active Events:</source>
        <translation>Événements actifs :</translation>
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Bean Hopper</source>
        <translation>Trémie à grains</translation>
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <source>Hot And</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Ambient Water</source>
        <translation>et ambiante</translation>
    </message>
    <message>
        <source>QUELMlink</source>
        <translation>QUELMlink</translation>
    </message>
    <message>
        <source>Energy Saver</source>
        <translation>Économie d'énergie</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Swiper</source>
        <translation>Racleur</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation>Avertissement - Les paramètres d'usine seront rétablis et tous les paramètres personnalisés seront perdus. L'application devra être redémarrée pour que les changements prennent effet.  Continuer ?</translation>
    </message>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation>Avertissement - Les paramètres d'usine seront rétablis et tous les paramètres personnalisés seront perdus. Un redémarrage sera nécessaire pour terminer l'opération. Pendant ce temps, l'écran restera noir pendant plusieurs minutes.  N'ÉTEIGNEZ PAS LA MACHINE PENDANT CE TEMPS !  Continuer ?</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>Reset to Factory Defaults</source>
        <translation>Rétablir les valeurs d'usine</translation>
    </message>
    <message>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation>Remarque : une réinitialisation usine supprime tous les paramètres et images personnalisés. Cette opération est irréversible !</translation>
    </message>
    <message>
        <source>The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.</source>
        <translation>La réinitialisation d'usine n'a PAS été faite : les paramètres d'installation de cette machine ne contiennent aucun code de modèle pour elle. Rien n'a été modifié. Veuillez appeler le service.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_GroundsBin</name>
    <message>
        <source>Grounds bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <source>Grounds Bin Monitoring:</source>
        <translation>Surveillance du bac à marc :</translation>
    </message>
    <message>
        <source>Full At:</source>
        <translation>Plein à :</translation>
    </message>
    <message>
        <source>Grounds in the bin now: %1 g</source>
        <translation>Marc dans le bac : %1 g</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Hopper</name>
    <message>
        <source>Bean hopper level</source>
        <translation>Niveau de la trémie à grains</translation>
    </message>
    <message>
        <source>Left Hopper</source>
        <translation>Trémie gauche</translation>
    </message>
    <message>
        <source>Center Hopper</source>
        <translation>Trémie centrale</translation>
    </message>
    <message>
        <source>Right Hopper</source>
        <translation>Trémie droite</translation>
    </message>
    <message>
        <source>Level Monitoring:</source>
        <translation>surveillance du niveau :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Sensor: %1 (%2)</source>
        <translation>Capteur : %1 (%2)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pleine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Veuillez utiliser les coordonnées fournies si la machine nécessite un entretien</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Asset Tag Number:</source>
        <translation>Numéro d'étiquette d'inventaire :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Training Link:</source>
        <translation>Lien de formation :</translation>
    </message>
    <message>
        <source>Install Date:</source>
        <translation>Date d'installation :</translation>
    </message>
    <message>
        <source>[Select Date]</source>
        <translation>[Choisir la date]</translation>
    </message>
    <message>
        <source>Clear Install Date</source>
        <translation>Effacer la date d'installation</translation>
    </message>
    <message>
        <source>Read only: these values can be changed from the technician access level.</source>
        <translation>Lecture seule : ces valeurs peuvent être modifiées à partir du niveau d'accès technicien.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Temperature</name>
    <message>
        <source>Tank temperature</source>
        <translation>Température du réservoir</translation>
    </message>
    <message>
        <source>Set Point:</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>Ready Below Set Point:</source>
        <translation>Prêt sous la consigne :</translation>
    </message>
    <message>
        <source>Brew Lockout While Heating:</source>
        <translation>Blocage pendant la chauffe :</translation>
    </message>
    <message>
        <source>Set point from %1 to %2</source>
        <translation>Consigne de %1 à %2</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Dispense</name>
    <message>
        <source>OFF</source>
        <translation>ÉTEINT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ALLUMÉ</translation>
    </message>
    <message>
        <source>Cup lighting</source>
        <translation>Éclairage de la tasse</translation>
    </message>
    <message>
        <source>Lighting Combination:</source>
        <translation>Combinaison d'éclairage :</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection : %1</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_HotAndAmbientWater</name>
    <message>
        <source>Hot and ambient water</source>
        <translation>Eau chaude et ambiante</translation>
    </message>
    <message>
        <source>Hot Water Push And Hold:</source>
        <translation>Eau chaude par appui maintenu :</translation>
    </message>
    <message>
        <source>Ambient Water Push And Hold:</source>
        <translation>Eau ambiante par appui maintenu :</translation>
    </message>
    <message>
        <source>When on, water flows only while the button is held.</source>
        <translation>Si activé, l'eau ne coule que tant que le bouton est maintenu.</translation>
    </message>
</context>
<context>
    <name>uiMainBrewing</name>
    <message>
        <source>An issue has been detected with the left grinder.</source>
        <translation>Un problème a été détecté avec le moulin gauche.</translation>
    </message>
    <message>
        <source>An issue has been detected with the center grinder.</source>
        <translation>Un problème a été détecté avec le moulin central.</translation>
    </message>
    <message>
        <source>An issue has been detected with the right grinder.</source>
        <translation>Un problème a été détecté avec le moulin droit.</translation>
    </message>
    <message>
        <source>Bean hopper removed and brew interrupted.</source>
        <translation>Trémie à grains retirée et infusion interrompue.</translation>
    </message>
    <message>
        <source>An issue has been detected with the piston.</source>
        <translation>Un problème a été détecté avec le piston.</translation>
    </message>
    <message>
        <source>An issue has been detected with the brew mechanism</source>
        <translation>Un problème a été détecté avec le mécanisme d'infusion</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Drip Tray Removed</source>
        <translation>Machine arrêtée : bac d'égouttage retiré</translation>
    </message>
    <message>
        <source>Machine will Reset when Drip Tray is Installed</source>
        <translation>La machine se réinitialisera une fois le bac d'égouttage installé</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Door Opened</source>
        <translation>Machine arrêtée : porte ouverte</translation>
    </message>
    <message>
        <source>Machine will Reset when Door is Closed</source>
        <translation>La machine se réinitialisera une fois la porte fermée</translation>
    </message>
    <message>
        <source>Connection to the machine lost and brew interrupted.</source>
        <translation>Connexion à la machine perdue et infusion interrompue.</translation>
    </message>
    <message>
        <source>Beverage canceled machine resetting</source>
        <translation>Boisson annulée, réinitialisation de la machine</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Beverage Interrupted Sorry for the Inconvenience...</source>
        <translation>Boisson interrompue. Désolés pour le dérangement...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Mouture...</translation>
    </message>
    <message>
        <source>Brewing...</source>
        <translation>Infusion...</translation>
    </message>
    <message>
        <source>Dispensing...</source>
        <translation>Service en cours...</translation>
    </message>
    <message>
        <source>Beverage Complete...</source>
        <translation>Boisson prête...</translation>
    </message>
    <message>
        <source>Beverage Complete... Cleaning up</source>
        <translation>Boisson prête... Nettoyage</translation>
    </message>
    <message>
        <source>Preparing for Next Brew Cycle...</source>
        <translation>Préparation du prochain cycle d'infusion...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>Service Access</source>
        <translation>Accès service</translation>
    </message>
    <message>
        <source>Software Version: </source>
        <translation>Version du logiciel : </translation>
    </message>
    <message>
        <source>Machine Serial Number: </source>
        <translation>Numéro de série de la machine : </translation>
    </message>
    <message>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation>Entretien préventif dû - Veuillez planifier le service</translation>
    </message>
    <message>
        <source>Water Filter Due - Please replace filter</source>
        <translation>Filtre à eau dû - Veuillez remplacer le filtre</translation>
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Nettoyer l'écran</translation>
    </message>
    <message>
        <source>Single Dispense</source>
        <translation>Distribution unique</translation>
    </message>
    <message>
        <source>(Active)</source>
        <translation>(Actif)</translation>
    </message>
    <message>
        <source>Exiting Factory Mode</source>
        <translation>Sortie du mode usine</translation>
    </message>
    <message>
        <source>Exit Factory Mode</source>
        <translation>Quitter le mode usine</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Software Package is Complete</source>
        <translation>Le paquet logiciel est terminé</translation>
    </message>
    <message>
        <source>You Can Remove the USB Drive</source>
        <translation>Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <source>Screen Deactivated</source>
        <translation>Écran désactivé</translation>
    </message>
    <message>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation>Utilisez un chiffon propre et doux pour débarrasser l'écran tactile de toute saleté.</translation>
    </message>
    <message>
        <source>Enter the free vend password</source>
        <translation>Entrez le mot de passe de distribution gratuite</translation>
    </message>
    <message>
        <source>Free Vend Password</source>
        <translation>Mot de passe de distribution gratuite</translation>
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
</context>
<context>
    <name>uiRecipeSetup_Main</name>
    <message>
        <source>Reset Failed</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>The shipped default recipes are missing or hold no recipe. The recipes were not changed.</source>
        <translation>Les recettes par défaut d'usine sont absentes ou ne contiennent aucune recette. Les recettes n'ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Recipe Library</source>
        <translation>Bibliothèque de recettes</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>Beverages Offered</source>
        <translation>Boissons offertes</translation>
    </message>
    <message>
        <source>Grind Weight</source>
        <translation>Poids de mouture</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Infusion</translation>
    </message>
    <message>
        <source>Brew Rate</source>
        <translation>Débit d'infusion</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Recipe Name:</source>
        <translation>Nom de la recette :</translation>
    </message>
    <message>
        <source>Name Line 1:</source>
        <translation>Nom, ligne 1 :</translation>
    </message>
    <message>
        <source>Name Line 2:</source>
        <translation>Nom, ligne 2 :</translation>
    </message>
    <message>
        <source>Blank Recipe Name</source>
        <translation>Nom de recette vide</translation>
    </message>
    <message>
        <source>Please enter a Recipe Name.</source>
        <translation>Veuillez entrer un nom de recette.</translation>
    </message>
    <message>
        <source>Duplicate Recipe Name</source>
        <translation>Nom de recette en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Recipe.</source>
        <translation>Veuillez choisir un autre nom pour la recette.</translation>
    </message>
    <message>
        <source>Recipe in Use</source>
        <translation>Recette utilisée</translation>
    </message>
    <message>
        <source>This Recipe is being offered on the Beverages Offered screen and can not be deleted or disabled.</source>
        <translation>Cette recette est offerte à l'écran Boissons offertes et ne peut être ni supprimée ni désactivée.</translation>
    </message>
    <message>
        <source>Default Recipe</source>
        <translation>Recette par défaut</translation>
    </message>
    <message>
        <source>This is a default supplied recipe and can not be deleted.</source>
        <translation>Il s'agit d'une recette fournie par défaut qui ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>Are you sure you want to delete and clear any statistics for Recipe: '</source>
        <translation>Voulez-vous vraiment supprimer la recette et effacer ses statistiques? Recette : '</translation>
    </message>
    <message>
        <source>Reset Recipes</source>
        <translation>Réinitialiser les recettes</translation>
    </message>
    <message>
        <source>Reset the recipe library to the default recipes?</source>
        <translation>Réinitialiser la bibliothèque avec les recettes par défaut?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There must be at least one active Recipe.</source>
        <translation>Il doit y avoir au moins une recette active.</translation>
    </message>
    <message>
        <source>There must be at least one size available for each Recipe.</source>
        <translation>Chaque recette doit avoir au moins un format disponible.</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Formats :</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l'espace</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Rinçage final</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <source>Cause of Alert</source>
        <translation>Cause de l'alerte</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuration des produits</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Votre marque</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Vending</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Hide Software</source>
        <translation>Masquer logiciel</translation>
    </message>
    <message>
        <source>Show Software</source>
        <translation>Afficher logiciel</translation>
    </message>
    <message>
        <source>Upgrade Notes</source>
        <translation>Notes de mise à jour</translation>
    </message>
    <message>
        <source>Hide Configuration</source>
        <translation>Masquer configuration</translation>
    </message>
    <message>
        <source>Show Configuration</source>
        <translation>Afficher configuration</translation>
    </message>
    <message>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DE LA CONFIGURATION</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DU LOGICIEL</translation>
    </message>
</context>
<context>
    <name>uiStatistics_BeverageCupCount</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>Aucune statistique à afficher</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Reset all the current statistics?</source>
        <translation>Réinitialiser toutes les statistiques actuelles ?</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Export</name>
    <message>
        <source>Daily Totals Report</source>
        <translation>Rapport des totaux quotidiens</translation>
    </message>
    <message>
        <source>Exporting Daily Totals Report</source>
        <translation>Exportation du rapport des totaux quotidiens</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Daily Totals Report failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du rapport des totaux quotidiens a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Daily Totals Report was Successful</source>
        <translation>RÉUSSITE 
 
Le rapport des totaux quotidiens a été exporté</translation>
    </message>
    <message>
        <source>Hourly Beverage Report</source>
        <translation>Rapport horaire des boissons</translation>
    </message>
    <message>
        <source>Exporting Hourly Beverage Report</source>
        <translation>Exportation du rapport horaire des boissons</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Hourly Beverage Report failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du rapport horaire des boissons a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Hourly Beverage Report was Successful</source>
        <translation>RÉUSSITE 
 
Le rapport horaire des boissons a été exporté</translation>
    </message>
    <message>
        <source>Beverage Database</source>
        <translation>Base de données des boissons</translation>
    </message>
    <message>
        <source>Exporting Beverage Database</source>
        <translation>Exportation de la base de données des boissons</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Beverage Database failed</source>
        <translation>ÉCHEC ! 
 
L'exportation de la base de données des boissons a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Beverage Database was Successful</source>
        <translation>RÉUSSITE 
 
La base de données des boissons a été exportée</translation>
    </message>
    <message>
        <source>Export Comm Log</source>
        <translation>Exporter le journal de communication</translation>
    </message>
    <message>
        <source>Exporting Communication Log</source>
        <translation>Exportation du journal de communication</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Comm Log Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du journal de communication a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Comm Log was Successful</source>
        <translation>RÉUSSITE 
 
Le journal de communication a été exporté</translation>
    </message>
    <message>
        <source>Cleaning DataBase</source>
        <translation>Base de données de nettoyage</translation>
    </message>
    <message>
        <source>Exporting Cleaning DataBase</source>
        <translation>Exportation de la base de données de nettoyage</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Cleaning Event Log Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du journal de nettoyage a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Cleaning Event Log was Successful</source>
        <translation>RÉUSSITE 
 
Le journal de nettoyage a été exporté</translation>
    </message>
    <message>
        <source>Tap a button to export statistics</source>
        <translation>Touchez un bouton pour exporter les statistiques</translation>
    </message>
    <message>
        <source>Please insert a USB stick into the door</source>
        <translation>Veuillez insérer une clé USB dans la porte</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Machine</name>
    <message>
        <source> grams</source>
        <translation> grammes</translation>
    </message>
    <message>
        <source> gal</source>
        <translation> gal</translation>
    </message>
    <message>
        <source> L</source>
        <translation> L</translation>
    </message>
    <message>
        <source>Left Grinder Weight</source>
        <translation>Poids du moulin gauche</translation>
    </message>
    <message>
        <source>Center Grinder Weight</source>
        <translation>Poids du moulin central</translation>
    </message>
    <message>
        <source>Right Grinder Weight</source>
        <translation>Poids du moulin droit</translation>
    </message>
    <message>
        <source>Piston Cycles</source>
        <translation>Cycles du piston</translation>
    </message>
    <message>
        <source>Water Usage</source>
        <translation>Consommation d'eau</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>LIFETIME</source>
        <translation>CUMUL</translation>
    </message>
    <message>
        <source>Drink Count:</source>
        <translation>Boissons :</translation>
    </message>
    <message>
        <source>Left Total Grind Weight:</source>
        <translation>Poids moulu total gauche :</translation>
    </message>
    <message>
        <source>Center Total Grind Weight:</source>
        <translation>Poids moulu total central :</translation>
    </message>
    <message>
        <source>Right Total Grind Weight:</source>
        <translation>Poids moulu total droit :</translation>
    </message>
    <message>
        <source>Piston Cycles:</source>
        <translation>Cycles du piston :</translation>
    </message>
    <message>
        <source>Water Usage:</source>
        <translation>Consommation d'eau :</translation>
    </message>
    <message>
        <source>Powered On Lifetime:</source>
        <translation>Durée totale sous tension :</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RÉCENT</translation>
    </message>
    <message>
        <source>Active Recipe Drink Count:</source>
        <translation>Boissons des recettes actives :</translation>
    </message>
    <message>
        <source>Beverage Name:</source>
        <translation>Nom de la boisson :</translation>
    </message>
    <message>
        <source>Beverage Time:</source>
        <translation>Heure de la boisson :</translation>
    </message>
    <message>
        <source>SINCE POWER CYCLE</source>
        <translation>DEPUIS LA MISE SOUS TENSION</translation>
    </message>
    <message>
        <source>Uptime:</source>
        <translation>Temps de fonctionnement :</translation>
    </message>
    <message>
        <source>RESET RECENT STATISTICS</source>
        <translation>RÉINITIALISER LES STATISTIQUES RÉCENTES</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Main</name>
    <message>
        <source>Cup Count</source>
        <translation>Tasses</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Care and Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>These statistics are not available on this machine.</source>
        <translation>Ces statistiques ne sont pas disponibles sur cette machine.</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Product</name>
    <message>
        <source>(lbs)</source>
        <translation>(lb)</translation>
    </message>
    <message>
        <source>(kg)</source>
        <translation>(kg)</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Amount </source>
        <translation>Quantité </translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>Aucune statistique à afficher</translation>
    </message>
    <message>
        <source>Reset all the current product statistics?  This will also reset each beverage's individual current product total.</source>
        <translation>Réinitialiser toutes les statistiques actuelles de produit ?  Le total actuel de produit de chaque boisson sera aussi réinitialisé.</translation>
    </message>
</context>
<context>
    <name>CustomizeUI_c</name>
    <message>
        <source>SELECT YOUR BEVERAGE</source>
        <translation>CHOISISSEZ VOTRE BOISSON</translation>
    </message>
    <message>
        <source>The Best Result in the Cup</source>
        <translation>Le meilleur résultat dans la tasse</translation>
    </message>
    <message>
        <source>TOUCH TO BEGIN</source>
        <translation>TOUCHEZ POUR COMMENCER</translation>
    </message>
    <message>
        <source>TOUCH</source>
        <translation>TOUCHEZ</translation>
    </message>
    <message>
        <source>TOUCH OR SCAN</source>
        <translation>TOUCHEZ OU NUMÉRISEZ</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Swiper</name>
    <message>
        <source>Select the style of swiper that is installed</source>
        <translation>Sélectionnez le type de racleur installé</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Nonremovable</source>
        <translation>Non amovible</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Vending</name>
    <message>
        <source>Vending Enabled</source>
        <translation>Vente activée</translation>
    </message>
    <message>
        <source>Note:  Ensure the vending kit is installed before trying to enable this feature.</source>
        <translation>Remarque :  Assurez-vous que le kit de vente est installé avant d'activer cette fonction.</translation>
    </message>
    <message>
        <source>Once the kit is installed and this checkbox is enabled, the information below will auto populate if a successful connection to the vending card reader is established.</source>
        <translation>Une fois le kit installé et cette case cochée, les renseignements ci-dessous se rempliront automatiquement si la connexion avec le lecteur de cartes est établie.</translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Numéro de série :  </translation>
    </message>
    <message>
        <source>Software Version:  </source>
        <translation>Version du logiciel :  </translation>
    </message>
    <message>
        <source>Manufacturer Code:  </source>
        <translation>Code du fabricant :  </translation>
    </message>
    <message>
        <source>Model Number:  </source>
        <translation>Numéro de modèle :  </translation>
    </message>
</context>
<context>
    <name>EditStrip</name>
    <message>
        <source>Selected %1:</source>
        <translation>%1 sélectionné :</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nouveau %1</translation>
    </message>
    <message>
        <source>Reset To Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>ProductDelegate</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
</context>
<context>
    <name>uiEditProduct</name>
    <message>
        <source>Product Name Line 1</source>
        <translation>Nom du produit, ligne 1</translation>
    </message>
    <message>
        <source>Product Name Line 1:</source>
        <translation>Nom du produit, ligne 1 :</translation>
    </message>
    <message>
        <source>Product Name Line 2</source>
        <translation>Nom du produit, ligne 2</translation>
    </message>
    <message>
        <source>Product Name Line 2:</source>
        <translation>Nom du produit, ligne 2 :</translation>
    </message>
    <message>
        <source>Product Description Line 1</source>
        <translation>Description du produit, ligne 1</translation>
    </message>
    <message>
        <source>Product Description:</source>
        <translation>Description du produit :</translation>
    </message>
    <message>
        <source>Product Description Line 2</source>
        <translation>Description du produit, ligne 2</translation>
    </message>
    <message>
        <source>Product Description Line 2:</source>
        <translation>Description du produit, ligne 2 :</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nom de produit vide</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Veuillez saisir un nom de produit.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nom de produit en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Veuillez choisir un autre nom pour le produit.</translation>
    </message>
    <message>
        <source>Product in Use by a Recipe</source>
        <translation>Produit utilisé par une recette</translation>
    </message>
    <message>
        <source>While the Product is being used by a Recipe the Product Type can not be changed.</source>
        <translation>Tant qu’une recette utilise le produit, le type de produit ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Sélectionner une image...</translation>
    </message>
    <message>
        <source>Product Grinder Calibration</source>
        <translation>Calibrage du moulin pour le produit</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>No Product Image</source>
        <translation>Aucune image du produit</translation>
    </message>
    <message>
        <source>Please select a Product Image</source>
        <translation>Veuillez sélectionner une image du produit</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications?</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Type de produit</translation>
    </message>
    <message>
        <source>Roast Profile</source>
        <translation>Profil de torréfaction</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Image du produit</translation>
    </message>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
    <message>
        <source>Grinder Calibration</source>
        <translation>Calibrage du moulin</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Main</name>
    <message>
        <source>Product Library</source>
        <translation>Bibliothèque de produits</translation>
    </message>
    <message>
        <source>Bean Hoppers</source>
        <translation>Trémies à grains</translation>
    </message>
    <message>
        <source>(Where is the Coffee?)</source>
        <translation>(Où est le café?)</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuration des produits</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_ProductLib</name>
    <message>
        <source>Reset Failed</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>The shipped default products or recipes are missing or empty. What they would replace was not changed.</source>
        <translation>Les produits ou les recettes par défaut d'usine sont absents ou vides. Ce qu'ils devaient remplacer n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modification de</translation>
    </message>
    <message>
        <source>Enter New Product Name:</source>
        <translation>Saisissez le nom du nouveau produit :</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nom de produit vide</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Veuillez saisir un nom de produit.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nom de produit en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Veuillez choisir un autre nom pour le produit.</translation>
    </message>
    <message>
        <source>Editing Product</source>
        <translation>Modification du produit</translation>
    </message>
    <message>
        <source>Product in Use</source>
        <translation>Produit utilisé</translation>
    </message>
    <message>
        <source>This Product is being used by a Recipe and can not be deleted.</source>
        <translation>Une recette utilise ce produit; il ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Default Product</source>
        <translation>Produit par défaut</translation>
    </message>
    <message>
        <source>This is a default supplied product and can not be deleted.</source>
        <translation>Ce produit est fourni par défaut et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Delete Product </source>
        <translation>Supprimer le produit </translation>
    </message>
    <message>
        <source>Are you sure you want to delete Product: '</source>
        <translation>Voulez-vous vraiment supprimer le produit : '</translation>
    </message>
    <message>
        <source>Reset Products</source>
        <translation>Réinitialiser les produits</translation>
    </message>
    <message>
        <source>Reset the products and the recipes to the shipped defaults?</source>
        <translation>Rétablir les produits et les recettes aux valeurs d’usine?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FlickableHopperList</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Trémie</translation>
    </message>
    <message>
        <source> Disabled</source>
        <translation> désactivée</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
</context>
<context>
    <name>uiEditProduct_GrinderCal</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Grinder Starting...</source>
        <translation>Démarrage du moulin...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Mouture en cours...</translation>
    </message>
    <message>
        <source>Compressing Coffee...</source>
        <translation>Compactage du café...</translation>
    </message>
    <message>
        <source>Finishing Calibration</source>
        <translation>Fin de l'étalonnage</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Calibration Paused...</source>
        <translation>Étalonnage en pause...</translation>
    </message>
    <message>
        <source>Press 'Resume' to Continue</source>
        <translation>Appuyez sur « Reprendre » pour continuer</translation>
    </message>
    <message>
        <source>1. Ensure there is a cup or catch container in place</source>
        <translation>1. Assurez-vous qu'une tasse ou un récipient est en place</translation>
    </message>
    <message>
        <source>    to catch the spent grounds from the brew chamber.</source>
        <translation>    pour recueillir le marc de la chambre d'infusion.</translation>
    </message>
    <message>
        <source>2. Press Start and allow the unit to</source>
        <translation>2. Appuyez sur Démarrer et laissez l'appareil</translation>
    </message>
    <message>
        <source>    dispense.</source>
        <translation>    distribuer.</translation>
    </message>
    <message>
        <source>3. When complete, measure and enter the</source>
        <translation>3. Une fois terminé, pesez et entrez le</translation>
    </message>
    <message>
        <source>    weight in the scratchpad.</source>
        <translation>    poids dans le bloc-notes.</translation>
    </message>
    <message>
        <source>4. Repeat 3 times.</source>
        <translation>4. Répétez 3 fois.</translation>
    </message>
    <message>
        <source>5. Enter the Average Coffee Weight.</source>
        <translation>5. Entrez le poids moyen du café.</translation>
    </message>
    <message>
        <source>    NOTE:  The calibration value for each grinder is unique.</source>
        <translation>    REMARQUE :  La valeur d'étalonnage de chaque moulin est unique.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVERTISSEMENT !</translation>
    </message>
    <message>
        <source>Pressing Start Will Start Calibration!</source>
        <translation>Appuyer sur Démarrer lance l'étalonnage !</translation>
    </message>
    <message>
        <source>Grinder Error</source>
        <translation>Erreur du moulin</translation>
    </message>
    <message>
        <source>See Active Notice(s) screen.</source>
        <translation>Voir l'écran des avis actifs.</translation>
    </message>
    <message>
        <source>Average Coffee Weight</source>
        <translation>Poids moyen du café</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Calculated Grind Rate: ~</source>
        <translation>Débit de mouture calculé : ~</translation>
    </message>
    <message>
        <source>grams/second</source>
        <translation>grammes/seconde</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Apply to Left</source>
        <translation>Appliquer à gauche</translation>
    </message>
    <message>
        <source>Apply to Center</source>
        <translation>Appliquer au centre</translation>
    </message>
    <message>
        <source>Apply to Right</source>
        <translation>Appliquer à droite</translation>
    </message>
    <message>
        <source>Apply To All</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications ?</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Hopper</name>
    <message>
        <source>Select Coffee For Each Hopper</source>
        <translation>Sélectionnez le café de chaque trémie</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>No Coffee Products Available</source>
        <translation>Aucun produit de café disponible</translation>
    </message>
    <message>
        <source>Please add some Coffee Products to the Product Library.</source>
        <translation>Veuillez ajouter des produits de café à la bibliothèque de produits.</translation>
    </message>
</context>
<context>
    <name>uiMainOptions</name>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>PRESS START AGAIN</source>
        <translation>APPUYEZ DE NOUVEAU SUR DÉMARRER</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Fill your cup with ice</source>
        <translation>Remplissez votre tasse de glace</translation>
    </message>
    <message>
        <source>Place cup below</source>
        <translation>Placez la tasse dessous</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l'espace</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>CHECKOUT</source>
        <translation>PAYER</translation>
    </message>
    <message>
        <source>Pay using the card reader below</source>
        <translation>Payez avec le lecteur de cartes ci-dessous</translation>
    </message>
    <message>
        <source>Menu represents cup size. Actual beverage volume varies based on product.</source>
        <translation>Le menu indique la taille de la tasse. Le volume réel de la boisson varie selon le produit.</translation>
    </message>
    <message>
        <source>Auto Brew</source>
        <translation>Infusion automatique</translation>
    </message>
    <message>
        <source>Time Between Brews</source>
        <translation>Temps entre les infusions</translation>
    </message>
    <message>
        <source>Auto Brew Interval</source>
        <translation>Intervalle d'infusion automatique</translation>
    </message>
    <message>
        <source>Welcome </source>
        <translation>Bienvenue </translation>
    </message>
    <message>
        <source>Please Place Cup Under Dispense Nozzle</source>
        <translation>Placez la tasse sous la buse de distribution</translation>
    </message>
    <message>
        <source>Your Drink will Begin in:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
    <message>
        <source>Please Enter this Code in the Mobile Device</source>
        <translation>Entrez ce code dans l'appareil mobile</translation>
    </message>
</context>
<context>
    <name>RecipeItem</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>uiMain</name>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Hopper(s) Removed</source>
        <translation>Trémie(s) retirée(s)</translation>
    </message>
    <message>
        <source>Install Hoppers to Continue</source>
        <translation>Installez les trémies pour continuer</translation>
    </message>
    <message>
        <source>Door Opened</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Close the Door to Continue.</source>
        <translation>Fermez la porte pour continuer.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation>Bac à marc retiré</translation>
    </message>
    <message>
        <source>Install Grounds Bin to Continue.</source>
        <translation>Installez le bac à marc pour continuer.</translation>
    </message>
    <message>
        <source>Empty and Clean Grounds Bin</source>
        <translation>Videz et nettoyez le bac à marc</translation>
    </message>
    <message>
        <source>Drip Tray Installed</source>
        <translation>Plateau d'égouttage installé</translation>
    </message>
    <message>
        <source>Did you Clean the Drip Tray?</source>
        <translation>Avez-vous nettoyé le plateau d'égouttage?</translation>
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation>Plateau d'égouttage retiré</translation>
    </message>
    <message>
        <source>Install the Drip Tray to Continue.</source>
        <translation>Installez le plateau d'égouttage pour continuer.</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation>Nettoyage du plateau d'égouttage recommandé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Power Cycle and if Error Persists, Call for Service.</source>
        <translation>Éteignez puis rallumez; si l'erreur persiste, appelez le service technique.</translation>
    </message>
    <message>
        <source>Control Board Boot Software Present...</source>
        <translation>Logiciel d'amorçage de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Boot Updater Software Present...</source>
        <translation>Logiciel de mise à jour de l'amorçage de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Test Software Present...</source>
        <translation>Logiciel de test de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Not Connected.</source>
        <translation>Carte de commande non connectée.</translation>
    </message>
    <message>
        <source>HVIO Control Board Not Connected.</source>
        <translation>Carte de commande HVIO non connectée.</translation>
    </message>
    <message>
        <source>Initialization, Please Wait...</source>
        <translation>Initialisation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Upper Door Opened</source>
        <translation>Porte supérieure ouverte</translation>
    </message>
    <message>
        <source>Close the Upper Door to Continue.</source>
        <translation>Fermez la porte supérieure pour continuer.</translation>
    </message>
    <message>
        <source>Lower Door Opened</source>
        <translation>Porte inférieure ouverte</translation>
    </message>
    <message>
        <source>Close Lower Door to Continue.</source>
        <translation>Fermez la porte inférieure pour continuer.</translation>
    </message>
    <message>
        <source>Hopper Removed</source>
        <translation>Trémie retirée</translation>
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation>Trémie gauche non détectée</translation>
    </message>
    <message>
        <source>Install Left Hopper to Continue</source>
        <translation>Installez la trémie gauche pour continuer</translation>
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation>Trémie centrale non détectée</translation>
    </message>
    <message>
        <source>Install Center Hopper to Continue</source>
        <translation>Installez la trémie centrale pour continuer</translation>
    </message>
    <message>
        <source>Hoppers Removed</source>
        <translation>Trémies retirées</translation>
    </message>
    <message>
        <source>Left and Center Hopper Not Detected</source>
        <translation>Trémies gauche et centrale non détectées</translation>
    </message>
    <message>
        <source>Install Left and Center Hopper to Continue</source>
        <translation>Installez les trémies gauche et centrale pour continuer</translation>
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation>Trémie droite non détectée</translation>
    </message>
    <message>
        <source>Install Right Hopper to Continue</source>
        <translation>Installez la trémie droite pour continuer</translation>
    </message>
    <message>
        <source>Left and Right Hopper Not Detected</source>
        <translation>Trémies gauche et droite non détectées</translation>
    </message>
    <message>
        <source>Install Left and Right Hopper to Continue</source>
        <translation>Installez les trémies gauche et droite pour continuer</translation>
    </message>
    <message>
        <source>Center and Right Hopper Not Detected</source>
        <translation>Trémies centrale et droite non détectées</translation>
    </message>
    <message>
        <source>Install Center and Right Hopper to Continue</source>
        <translation>Installez les trémies centrale et droite pour continuer</translation>
    </message>
    <message>
        <source>No Hoppers Detected</source>
        <translation>Aucune trémie détectée</translation>
    </message>
    <message>
        <source>Install All Hoppers to Continue</source>
        <translation>Installez toutes les trémies pour continuer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Push and Hold</source>
        <translation>Maintenez enfoncé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Keypad Navigation</source>
        <translation>Navigation au clavier</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>uiTraining_Main</name>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>uiTraining_Viewer</name>
    <message>
        <source>Table of Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Enter Slide Show Timing in sec </source>
        <translation>Durée par diapositive en s </translation>
    </message>
</context>
<context>
    <name>ContentChooser</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications?</translation>
    </message>
</context>
<context>
    <name>ImageSelector</name>
    <message>
        <source>Tap an image to select:</source>
        <translation>Touchez une image pour la choisir :</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur!</translation>
    </message>
</context>
<context>
    <name>VideoSelector</name>
    <message>
        <source>Select Video</source>
        <translation>Choisir une vidéo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Invalid Video File - Remove Audio</source>
        <translation>Fichier vidéo non valide - Retirez le son</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_BrewVideo</name>
    <message>
        <source>Select BrewVideo video...</source>
        <translation>Choisir la vidéo d&apos;infusion...</translation>
    </message>
    <message>
        <source>Touch video to change</source>
        <translation>Touchez la vidéo pour la changer</translation>
    </message>
    <message>
        <source>Touch to select video</source>
        <translation>Touchez pour choisir une vidéo</translation>
    </message>
    <message>
        <source>Brew Video Enable</source>
        <translation>Activer la vidéo d&apos;infusion</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ContentNote</name>
    <message>
        <source>Content from a USB stick is not available in this software version.</source>
        <translation>Le contenu d&apos;une clé USB n&apos;est pas offert dans cette version du logiciel.</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Main</name>
    <message>
        <source>Home Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Size Selection</source>
        <translation>Choix du format</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>de fin</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Brew Video</source>
        <translation>Vidéo d&apos;infusion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Reboot Required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Press OK to reboot the system.</source>
        <translation>Appuyez sur OK pour redémarrer le système.</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Votre Marque</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainOptions</name>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Edit Cup Size Name:</source>
        <translation>Modifier le nom du format :</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Choisir une image...</translation>
    </message>
    <message>
        <source>Cup Image Size: </source>
        <translation>Taille de l&apos;image de tasse : </translation>
    </message>
    <message>
        <source>Cup Images and Name:</source>
        <translation>Images de tasse et nom :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Cup Images:</source>
        <translation>Images de tasse :</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Iced</source>
        <translation>Glacé</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l&apos;espace</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Cup Images</source>
        <translation>Images de tasse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>de recette</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Slogan :</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Réinitialiser le slogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>Voulez-vous vraiment remettre le slogan à sa valeur d&apos;usine?</translation>
    </message>
    <message>
        <source>Select Branding Logo...</source>
        <translation>Choisir le logo de la marque...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Choisir l&apos;image de fond...</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touchez</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>de recette</translation>
    </message>
    <message>
        <source>NOTE: Image placement on background is not to scale</source>
        <translation>REMARQUE : la position des images sur le fond n&apos;est pas à l&apos;échelle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Theme Color</source>
        <translation>Couleur du thème</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Use Full Size Recipe Image</source>
        <translation>Utiliser l&apos;image de recette pleine grandeur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Notes: Set all to 1&apos;s for Black, 255&apos;s for White.</source>
        <translation>Remarques : tout à 1 pour le noir, à 255 pour le blanc.</translation>
    </message>
    <message>
        <source>This theme color will be used on the &apos;Ending Sequence&apos; as well</source>
        <translation>Cette couleur du thème servira aussi pour la « Séquence de fin »</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_RecipeGrid</name>
    <message>
        <source>Image Size: </source>
        <translation>Taille de l&apos;image : </translation>
    </message>
    <message>
        <source>(w) x </source>
        <translation>(l) x </translation>
    </message>
    <message>
        <source>(h)</source>
        <translation>(h)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Haut/Bas</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Gauche/Droite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ScreenSaver</name>
    <message>
        <source>Prompt Text:</source>
        <translation>Texte du bouton :</translation>
    </message>
    <message>
        <source>Select Screensaver video...</source>
        <translation>Choisir la vidéo de l&apos;économiseur...</translation>
    </message>
    <message>
        <source>(Touch video to change)</source>
        <translation>(Touchez la vidéo pour la changer)</translation>
    </message>
    <message>
        <source>(Touch button to customize the text)</source>
        <translation>(Touchez le bouton pour personnaliser le texte)</translation>
    </message>
    <message>
        <source>Screensaver Enable</source>
        <translation>Activer l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Show Prompt Button</source>
        <translation>Afficher le bouton d&apos;invitation</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Customer</source>
        <translation>Délai de l&apos;économiseur - Client</translation>
    </message>
    <message>
        <source> (seconds)</source>
        <translation> (secondes)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Setup</source>
        <translation>Délai de l&apos;économiseur - Configuration</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_SecondaryUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Slogan :</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Réinitialiser le slogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>Voulez-vous vraiment remettre le slogan à sa valeur d&apos;usine?</translation>
    </message>
    <message>
        <source>Beverage Complete Preview...</source>
        <translation>Aperçu de la boisson terminée...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Choisir l&apos;image de fond...</translation>
    </message>
    <message>
        <source>Select Ending Sequence Banner...</source>
        <translation>Choisir la bannière de la séquence de fin...</translation>
    </message>
    <message>
        <source>Touch Image To Change Ending Sequence Banner</source>
        <translation>Touchez l&apos;image pour changer la bannière de fin</translation>
    </message>
    <message>
        <source>Note: Above image displayed on energy saver and scheduler screens</source>
        <translation>Remarque : l&apos;image ci-dessus s&apos;affiche sur les écrans d&apos;économie d&apos;énergie et d&apos;horaire</translation>
    </message>
    <message>
        <source>Show Ending Sequence</source>
        <translation>Afficher la séquence de fin</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>SysMonitor_c</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APPLICATION DES MODIFICATIONS</translation>
    </message>
    <message>
        <source>PREPARING TO UPDATE</source>
        <translation>PRÉPARATION DE LA MISE À JOUR</translation>
    </message>
</context>
<context>
    <name>uiProgramPrompt</name>
    <message>
        <source>Software update available! </source>
        <translation>Mise à jour du logiciel disponible! </translation>
    </message>
    <message>
        <source>Configuration update available! </source>
        <translation>Mise à jour de la configuration disponible! </translation>
    </message>
    <message>
        <source>Software Update available! </source>
        <translation>Mise à jour du logiciel disponible! </translation>
    </message>
    <message>
        <source>Would you like to update the system or ignore?</source>
        <translation>Voulez-vous mettre à jour le système ou ignorer?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Description Notes</source>
        <translation>Notes de description</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Description Notes:</source>
        <translation>Notes de description :</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version :</translation>
    </message>
    <message>
        <source>System Update Started </source>
        <translation>Mise à jour du système commencée </translation>
    </message>
    <message>
        <source>The system will now be resetting and performing the update</source>
        <translation>Le système va maintenant redémarrer et effectuer la mise à jour</translation>
    </message>
    <message>
        <source>Follow on screen prompts</source>
        <translation>Suivez les instructions à l&apos;écran</translation>
    </message>
    <message>
        <source>System is Up to date </source>
        <translation>Le système est à jour </translation>
    </message>
    <message>
        <source>The system will return to normal operation</source>
        <translation>Le système reviendra au fonctionnement normal</translation>
    </message>
    <message>
        <source>System can not be updated because IO board is not connected.</source>
        <translation>Le système ne peut pas être mis à jour car la carte d&apos;E/S n&apos;est pas connectée.</translation>
    </message>
</context>
<context>
    <name>uiRestartScreen</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APPLICATION DES MODIFICATIONS</translation>
    </message>
    <message>
        <source>PLEASE BE PATIENT</source>
        <translation>VEUILLEZ PATIENTER</translation>
    </message>
    <message>
        <source>IF THIS MESSAGE IS SHOWN FOR MORE THAN ONE MINUTE PLEASE POWER CYCLE THE MACHINE.</source>
        <translation>SI CE MESSAGE S&apos;AFFICHE PENDANT PLUS D&apos;UNE MINUTE, ÉTEIGNEZ PUIS RALLUMEZ LA MACHINE.</translation>
    </message>
    <message>
        <source>PLEASE POWER CYCLE THE MACHINE</source>
        <translation>ÉTEIGNEZ PUIS RALLUMEZ LA MACHINE</translation>
    </message>
    <message>
        <source>THE POWER SWITCH IS LOCATED BEHIND THE BREWER DOOR.</source>
        <translation>L&apos;INTERRUPTEUR D&apos;ALIMENTATION SE TROUVE DERRIÈRE LA PORTE DE LA CAFETIÈRE.</translation>
    </message>
</context>
<context>
    <name>Components_MessageCenter</name>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
</context>
<context>
    <name>BarcodePrinter_c</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Can't Open Port</source>
        <translation>Impossible d'ouvrir le port</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Ne répond pas</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Couvercle ouvert</translation>
    </message>
    <message>
        <source>Paper Feed</source>
        <translation>Avance du papier</translation>
    </message>
    <message>
        <source>Out Of Paper</source>
        <translation>Plus de papier</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Low Paper</source>
        <translation>Papier presque épuisé</translation>
    </message>
    <message>
        <source>not received</source>
        <translation>non reçu</translation>
    </message>
    <message>
        <source>Unknown Printer Status</source>
        <translation>État d'imprimante inconnu</translation>
    </message>
    <message>
        <source>Please scan this barcode at</source>
        <translation>Veuillez scanner ce code-barres à</translation>
    </message>
    <message>
        <source>checkout to pay for your beverage.</source>
        <translation>la caisse pour payer votre boisson.</translation>
    </message>
    <message>
        <source> : Barcode Printer Data Report for </source>
        <translation> : Rapport des données de l&apos;imprimante de codes-barres pour </translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>ID de code-barres</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Machine Information not set</source>
        <translation>Information sur la machine non définie</translation>
    </message>
    <message>
        <source>Barcode Printer Data</source>
        <translation>Données de l&apos;imprimante de codes-barres</translation>
    </message>
    <message>
        <source>Machine Info: </source>
        <translation>Info. machine : </translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Serial Number: </source>
        <translation>Numéro de série : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>[ID NOT SET]</source>
        <translation>[ID NON DÉFINI]</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Prix : </translation>
    </message>
    <message>
        <source>End Barcode Printer Data</source>
        <translation>Fin des données de l&apos;imprimante de codes-barres</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Barcode</name>
    <message>
        <source>Small Price:</source>
        <translation>Prix petit :</translation>
    </message>
    <message>
        <source>Medium Price:</source>
        <translation>Prix moyen :</translation>
    </message>
    <message>
        <source>Large Price:</source>
        <translation>Prix grand :</translation>
    </message>
    <message>
        <source>Extra Large Price:</source>
        <translation>Prix très grand :</translation>
    </message>
    <message>
        <source>Carafe Price:</source>
        <translation>Prix carafe :</translation>
    </message>
    <message>
        <source>Unprintable Characters</source>
        <translation>Caractères non imprimables</translation>
    </message>
    <message>
        <source>Warning, the following characters in the active Recipe names, Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Attention : les caractères suivants des noms de recettes actives, de l&apos;information sur la machine ou des instructions ne peuvent pas être imprimés et seront ignorés : </translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Barcode ID data was Successful</source>
        <translation>SUCCÈS 
 
L&apos;exportation des données d&apos;ID de codes-barres a réussi</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Barcode ID data Failed</source>
        <translation>ÉCHEC! 
 
L&apos;exportation des données d&apos;ID de codes-barres a échoué</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Set Printed Fields</source>
        <translation>Champs imprimés</translation>
    </message>
    <message>
        <source>Warning, the following characters in the Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Attention : les caractères suivants de l&apos;information sur la machine ou des instructions ne peuvent pas être imprimés et seront ignorés : </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Recipe Barcode ID not valid</source>
        <translation>ID de code-barres non valide</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2</source>
        <translation>Entrez un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>Recipe Barcode ID already in use</source>
        <translation>ID de code-barres déjà utilisé</translation>
    </message>
    <message>
        <source>Please select a unique Barcode ID for each Recipe/Size combination</source>
        <translation>Choisissez un ID de code-barres unique pour chaque combinaison recette/format</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Barcode Printer Enabled</source>
        <translation>Imprimante de codes-barres activée</translation>
    </message>
    <message>
        <source>Status:  </source>
        <translation>État :  </translation>
    </message>
    <message>
        <source>Printer Model:  </source>
        <translation>Modèle d&apos;imprimante :  </translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Numéro de série :  </translation>
    </message>
    <message>
        <source>Firmware Version:  </source>
        <translation>Version du micrologiciel :  </translation>
    </message>
    <message>
        <source> Generate Barcode ID&apos;s </source>
        <translation> Générer les ID </translation>
    </message>
    <message>
        <source>Starting Barcode ID</source>
        <translation>ID de code-barres de départ</translation>
    </message>
    <message>
        <source> Clear Barcode ID&apos;s </source>
        <translation> Effacer les ID </translation>
    </message>
    <message>
        <source> Set Print Fields </source>
        <translation> Champs imprimés </translation>
    </message>
    <message>
        <source> Export Settings </source>
        <translation> Exporter </translation>
    </message>
    <message>
        <source> Print Settings </source>
        <translation> Imprimer </translation>
    </message>
    <message>
        <source>Clear Recipe Barcode ID&apos;s</source>
        <translation>Effacer les ID de codes-barres</translation>
    </message>
    <message>
        <source>This will clear all Recipe Barcode ID&apos;s and can not be undone once the Save button is activited. Continue?</source>
        <translation>Tous les ID de codes-barres des recettes seront effacés, sans retour possible une fois Enregistrer activé. Continuer?</translation>
    </message>
    <message>
        <source>Export Barcode Data to USB Drive</source>
        <translation>Exporter les données de codes-barres vers la clé USB</translation>
    </message>
    <message>
        <source>The printer settings will be exported to a .csv file on the USB Stick.</source>
        <translation>Les réglages de l&apos;imprimante seront exportés dans un fichier .csv sur la clé USB.</translation>
    </message>
    <message>
        <source>Print Barcode Data</source>
        <translation>Imprimer les données de codes-barres</translation>
    </message>
    <message>
        <source>The printer settings will be sent to the printer.</source>
        <translation>Les réglages de l&apos;imprimante seront envoyés à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
</context>
<context>
    <name>SetPrinterFields</name>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Recipe Size</source>
        <translation>Format de la recette</translation>
    </message>
    <message>
        <source>Recipe Price</source>
        <translation>Prix de la recette</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Information sur la machine</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Instructions Line 1</source>
        <translation>Instructions, ligne 1</translation>
    </message>
    <message>
        <source>Instructions Line 2</source>
        <translation>Instructions, ligne 2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>uiEnergySaver</name>
    <message>
        <source>The machine is currently in Energy Saver mode, touch screen to exit.</source>
        <translation>L&apos;appareil est en mode économie d&apos;énergie; touchez l&apos;écran pour quitter.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Remarque : À la sortie, l&apos;appareil prend généralement plusieurs minutes pour revenir à la bonne température d&apos;infusion.</translation>
    </message>
</context>
<context>
    <name>uiScheduler</name>
    <message>
        <source>The machine is currently scheduled off, touch screen to exit.</source>
        <translation>L&apos;appareil est arrêté selon l&apos;horaire; touchez l&apos;écran pour quitter.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Remarque : À la sortie, l&apos;appareil prend généralement plusieurs minutes pour revenir à la bonne température d&apos;infusion.</translation>
    </message>
    <message>
        <source>A password is required to exit.</source>
        <translation>Un mot de passe est requis pour quitter.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_EnergySaver</name>
    <message>
        <source>Energy Saver Enabled</source>
        <translation>Économie d&apos;énergie activée</translation>
    </message>
    <message>
        <source>Note:  If this feature is enabled, after:</source>
        <translation>Remarque :  Si cette fonction est activée, après :</translation>
    </message>
    <message>
        <source>  Stage 1:  2 hours of inactivity - The screen saver video will be stopped</source>
        <translation>  Étape 1 :  2 heures d&apos;inactivité - La vidéo de l&apos;écran de veille s&apos;arrêtera</translation>
    </message>
    <message>
        <source>and the backlight will dim.</source>
        <translation>et le rétroéclairage baissera.</translation>
    </message>
    <message>
        <source>  Stage 2:  4 hours of inactivity - In addition to Stage 1, the brew tank</source>
        <translation>  Étape 2 :  4 heures d&apos;inactivité - En plus de l&apos;étape 1, la température</translation>
    </message>
    <message>
        <source>temperature will be set to 140 degree F (60 C).</source>
        <translation>du réservoir d&apos;infusion sera réglée à 140 °F (60 °C).</translation>
    </message>
    <message>
        <source>  Touching the screen at any time will exit the Energy Saver feature.</source>
        <translation>  Toucher l&apos;écran à tout moment quitte l&apos;économie d&apos;énergie.</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the energy saver screen</source>
        <translation>Remarque : L&apos;image de marque superposée de fin de séquence est utilisée sur l&apos;écran d&apos;économie d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Scheduler</name>
    <message>
        <source>Scheduler Enabled</source>
        <translation>Horaire activé</translation>
    </message>
    <message>
        <source>Password Required To Exit</source>
        <translation>Mot de passe requis pour quitter</translation>
    </message>
    <message>
        <source>Note: If this is enabled and the scheduler is active,</source>
        <translation>Remarque : Si ceci est activé et que l&apos;horaire est actif,</translation>
    </message>
    <message>
        <source>a password prompt will be shown when the screen is touched.</source>
        <translation>un mot de passe sera demandé au toucher de l&apos;écran.</translation>
    </message>
    <message>
        <source>On Time</source>
        <translation>Heure de mise en marche</translation>
    </message>
    <message>
        <source>Off Time</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the machine scheduled off screen</source>
        <translation>Remarque : L&apos;image de marque superposée de fin de séquence est utilisée sur l&apos;écran d&apos;arrêt programmé</translation>
    </message>
</context>
<context>
    <name>Scheduler_c</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>PowerMonitor_c</name>
    <message>
        <source>Less than one minute</source>
        <translation>Moins d&apos;une minute</translation>
    </message>
    <message numerus="yes">
        <source> day(s), %n</source>
        <translation>
            <numerusform>jour</numerusform>
            <numerusform>jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> hour(s), %n</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minute(s), %n</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuelmLink_c</name>
    <message>
        <source>Not Activated</source>
        <translation>Non activé</translation>
    </message>
</context>
</TS>
